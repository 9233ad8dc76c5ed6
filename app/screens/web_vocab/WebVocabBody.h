#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QScrollArea>

namespace quintavel::ui { class CardButton; }

namespace quintavel::screens {

// The entries of the vocabulary area (the saved words, the two catalogues of word lists
// and the review of the learner's word cards), as large cards with their titles centred in
// bold, one under the other (scrolling on a low window). An entry opens for a signed-in learner
// only: with no stored user id it asks to sign in, and an id of 5 characters or fewer
// (not a real sign-in) leaves the tap without effect.
class WebVocabBody : public QScrollArea {
    Q_OBJECT
public:
    inline static const QString yourVocab = QStringLiteral("Your Vocab");
    inline static const QString toeicVocab = QStringLiteral("TOEIC Vocab");
    inline static const QString oxfordVocab = QStringLiteral("Oxford Vocab");
    inline static const QString review = QStringLiteral("ทบทวนคำศัพท์");
    static constexpr int entryHeight = 120;

    explicit WebVocabBody(QWidget *parent = nullptr);
    QList<ui::CardButton *> entries() const { return m_entries; }

    // The screen entry `index` opens.
    static QWidget *entryScreen(int index);

private:
    QCoro::Task<void> open(int index);

    QList<ui::CardButton *> m_entries;
};

} // namespace quintavel::screens
