#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <QPixmap>
#include <QString>

class QSvgRenderer;

// A picture shown at the full width of the view (up to a readable width, beyond
// which it stays centred), keeping its proportions, and scrolled (kinetically, by
// wheel or keys) when it is taller than the view. The
// picture is named by a path, usually a resource (":/help/help.svg"); SVG pictures
// are drawn sharp at every width. When there is no such picture the view shows
// nothing. In the dark scheme it shows the picture's dark variant where there is
// one ("help-dark.svg" beside "help.svg"), and changes with the scheme.
class UIImageView : public QAbstractScrollArea {
    Q_OBJECT
    Q_PROPERTY(QString image READ image WRITE setImage)

public:
    explicit UIImageView(QWidget* parent = nullptr);
    ~UIImageView() override;

    QString image() const { return m_path; }
    void setImage(const QString& path);
    // The file drawn: the picture, or its variant for the current scheme.
    QString shownImage() const { return m_shownPath; }
    bool hasImage() const;
    // The picture's height when drawn in a view of this width.
    int imageHeightForWidth(int width) const;
    // The width the picture is drawn at in a view of this width.
    int imageWidthForWidth(int width) const;
    static constexpr int maximumImageWidth = 720;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void load(const QString& path);
    void updateScrollRange();
    QSizeF naturalSize() const;

    QString m_path;
    QString m_shownPath;
    QSvgRenderer* m_svg = nullptr;
    QImage m_raster;
    QPixmap m_cache;
};
