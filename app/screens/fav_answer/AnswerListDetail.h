#pragma once

#include "ui/PlainScreen.h"

#include <QCoro/QCoroTask>
#include <optional>

namespace quintavel::screens {

// The saved questions of one group, a card each; a question opens in its answer sheet,
// from which it can be removed. Redrawn on every change of the favourites. The group
// is followed by its id, so after a removal that empties the group or moves it in the
// list, the screen shows that group still, or says it is gone, never another group.
class AnswerListDetail : public ui::PlainScreen {
    Q_OBJECT
public:
    // `position`: the group's place in the favourites as listed; `part`: its part label.
    AnswerListDetail(int position, const QString &part, QWidget *parent = nullptr);

private:
    void redraw();
    QCoro::Task<void> openQuestion(QString questionTitle);

    QString m_part;
    std::optional<QString> m_docid;
    bool m_opening = false;
};

} // namespace quintavel::screens
