#pragma once

#include <QWidget>

namespace quintavel::ui { class FutureView; }

namespace quintavel::screens {

// The groups of one part label, a card each under its name, read again on every
// change of the favourites; opening one shows its questions.
class FavAnswerListDetail : public QWidget {
    Q_OBJECT
public:
    explicit FavAnswerListDetail(const QString &part, QWidget *parent = nullptr);
    ui::FutureView *view() const { return m_view; }

private:
    void load();
    void openGroup(int position);

    QString m_part;
    ui::FutureView *m_view;
};

} // namespace quintavel::screens
