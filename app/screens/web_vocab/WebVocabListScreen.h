#pragma once

#include "core/Fetched.h"
#include "core/models/VocabList.h"
#include "core/models/VocabTitleModel.h"
#include "state/ReviewDeck.h"
#include "ui/PlainScreen.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QStringList>

class QPushButton;

namespace quintavel::ui { class FutureView; }

namespace quintavel::screens {

// The words of one vocabulary list, fetched each time the screen opens, over the bar
// with its PDF and Quiz actions; "เพิ่มเข้าทบทวน" in the top bar makes review cards of the
// list's words once they have arrived.
class WebVocabListScreen : public ui::PlainScreen {
    Q_OBJECT
public:
    explicit WebVocabListScreen(const core::VocabTitleModel &list, QWidget *parent = nullptr);
    ui::FutureView *words() const { return m_words; }
    QPushButton *reviewButton() const { return m_review; }

    inline static const QString reviewText = QStringLiteral("เพิ่มเข้าทบทวน");
    static QString addedText(const state::ReviewDeck::Added &added);

    // The words of the list named `name`; an empty list (and one log line) when the
    // request fails or any word in the reply is malformed.
    static QCoro::Task<QList<core::VocabList>> readJson(QString name);
    // The same, telling a failed read from an empty one.
    static QCoro::Task<core::Fetched<QList<core::VocabList>>> fetchWords(QString name);

    // Lists that have no printable page: the premium list, the Oxford lists, the list of
    // all words and the lists of selected words.
    static bool hasPdf(const QString &listTitle);

private:
    QCoro::Task<void> addToReview();

    ui::FutureView *m_words;
    QPushButton *m_review;
    QStringList m_listWords;
};

} // namespace quintavel::screens
