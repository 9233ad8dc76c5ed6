#pragma once

// The passage pictures in full window: a dark bar whose cancel button closes the
// viewer, and a pager with one picture per page, each labelled "รูปที่ " and its number.

#include <QStringList>
#include <QWidget>

namespace quintavel::ui { class PageView; }

namespace quintavel::screens {

class FullImageScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int pictureMaxHeight = 1000;

    explicit FullImageScreen(const QStringList &pictures, QWidget *parent = nullptr);

    ui::PageView *pager() const { return m_pager; }

signals:
    void closeRequested();

private:
    QWidget *buildPage(int index);

    QStringList m_pictures;
    ui::PageView *m_pager;
};

} // namespace quintavel::screens
