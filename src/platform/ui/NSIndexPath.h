#pragma once

#include <QtGlobal>

using NSInteger = qsizetype;

// The place of a row in a list: its section and its row within the section.
class NSIndexPath {
public:
    static NSIndexPath indexPathForRow_inSection(NSInteger row, NSInteger section)
    {
        return NSIndexPath(section, row);
    }

    NSInteger section() const { return m_section; }
    NSInteger row() const { return m_row; }

    friend bool operator==(const NSIndexPath&, const NSIndexPath&) = default;

private:
    NSIndexPath(NSInteger section, NSInteger row)
        : m_section(section)
        , m_row(row)
    {
    }

    NSInteger m_section;
    NSInteger m_row;
};
