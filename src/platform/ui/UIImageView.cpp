/*
 * Shows one SVG or raster picture, fitted to the view's width up to a maximum and scrolled
 * vertically. Setting an image or changing the colour scheme goes through load, which replaces the
 * picture and recomputes the scroll range. Painting draws from a cached pixmap that is rendered
 * again only when the picture or its size in pixels changes.
 */
#include "platform/ui/UIImageView.h"

#include "platform/foundation/Translations.h"
#include "platform/ui/Accessibility.h"
#include "platform/ui/Appearance.h"

#include <QFile>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QScroller>
#include <QSvgRenderer>
#include <cmath>

UIImageView::UIImageView(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    ui::installAccessibility();
    ui::appearance::setUpScrollingSurface(this);
    connect(ui::appearance::notifier(), &ui::appearance::SchemeNotifier::schemeChanged, this,
        [this]() { load(ui::appearance::pictureForScheme(m_path)); });
}

UIImageView::~UIImageView() = default;

void UIImageView::setImage(const QString& path)
{
    // The path is kept as it was before the scheme's variant is chosen, so that a scheme change
    // can choose again from it.
    m_path = foundation::localizedResource(path);
    load(ui::appearance::pictureForScheme(m_path));
}

void UIImageView::load(const QString& path)
{
    m_shownPath = path;
    delete m_svg;
    m_svg = nullptr;
    m_raster = QImage();
    // paintEvent compares only sizes, so without this a new picture of the same size would still
    // show the old one.
    m_cache = QPixmap();
    if (!path.isEmpty() && QFile::exists(path)) {
        if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)
            || path.endsWith(QLatin1String(".svgz"), Qt::CaseInsensitive)) {
            m_svg = new QSvgRenderer(path, this);
            // A file that cannot be read as SVG counts as no image, just as a failed raster load
            // leaves m_raster null.
            if (!m_svg->isValid()) {
                delete m_svg;
                m_svg = nullptr;
            }
        } else {
            m_raster.load(path);
        }
    }
    updateScrollRange();
    viewport()->update();
}

bool UIImageView::hasImage() const
{
    return m_svg || !m_raster.isNull();
}

QSizeF UIImageView::naturalSize() const
{
    if (m_svg) {
        const QRectF box = m_svg->viewBoxF();
        return box.isEmpty() ? QSizeF(m_svg->defaultSize()) : box.size();
    }
    return QSizeF(m_raster.size());
}

int UIImageView::imageWidthForWidth(int width) const
{
    return std::min(width, maximumImageWidth);
}

// Keeps the proportions and rounds up, so that a partial last row is not cut off: an image width
// of 100 and a 300 by 200 picture give 66.7, so 67. Without an image the height is 0.
int UIImageView::imageHeightForWidth(int width) const
{
    const QSizeF natural = naturalSize();
    if (!hasImage() || natural.width() <= 0)
        return 0;
    return int(std::ceil(imageWidthForWidth(width) * natural.height() / natural.width()));
}

void UIImageView::updateScrollRange()
{
    const int height = imageHeightForWidth(viewport()->width());
    // A height of 450 in a viewport of 300 scrolls from 0 to 150; a picture that fits gets the
    // range 0 to 0.
    verticalScrollBar()->setRange(0, std::max(0, height - viewport()->height()));
    verticalScrollBar()->setPageStep(std::max(1, viewport()->height()));
    verticalScrollBar()->setSingleStep(40);
}

void UIImageView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
}

void UIImageView::scrollContentsBy(int, int)
{
    viewport()->update();
}

void UIImageView::keyPressEvent(QKeyEvent* event)
{
    QScrollBar* bar = verticalScrollBar();
    switch (event->key()) {
    case Qt::Key_Down:
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    case Qt::Key_Up:
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    case Qt::Key_PageDown:
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        break;
    case Qt::Key_PageUp:
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
        break;
    case Qt::Key_Home:
        bar->triggerAction(QAbstractSlider::SliderToMinimum);
        break;
    case Qt::Key_End:
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
        break;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    // Accepted even at the end of the range, so a parent widget does not scroll in its place.
    event->accept();
}

void UIImageView::paintEvent(QPaintEvent*)
{
    if (!hasImage())
        return;
    const int width = imageWidthForWidth(viewport()->width());
    const int height = imageHeightForWidth(viewport()->width());
    if (width <= 0 || height <= 0)
        return;
    const qreal ratio = devicePixelRatioF();
    // The cache is in device pixels to stay sharp: 300 by 450 at a ratio of 2 is rendered as 600
    // by 900, and setDevicePixelRatio makes it draw at 300 by 450 again.
    const QSize pixels(int(std::ceil(width * ratio)), int(std::ceil(height * ratio)));
    if (m_cache.size() != pixels) {
        if (m_svg) {
            QImage canvas(pixels, QImage::Format_ARGB32_Premultiplied);
            canvas.fill(Qt::transparent);
            QPainter render(&canvas);
            m_svg->render(&render, QRectF(QPointF(0, 0), QSizeF(pixels)));
            render.end();
            m_cache = QPixmap::fromImage(canvas);
        } else {
            // The proportions are already in pixels. Keeping them again here could give a size one
            // pixel off, and the test above would then rescale on each paint.
            m_cache = QPixmap::fromImage(
                m_raster.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
        m_cache.setDevicePixelRatio(ratio);
    }
    QPainter painter(viewport());
    painter.drawPixmap((viewport()->width() - width) / 2, -verticalScrollBar()->value(), m_cache);
}
