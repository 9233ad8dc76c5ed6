#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>

namespace quintavel::ui { class HomeCollectionView; }

namespace quintavel::screens {

// The three entries of the vocabulary area. An entry opens for a signed-in learner
// only: with no stored user id it asks to sign in, and an id of 5 characters or fewer
// (not a real sign-in) leaves the tap without effect.
class WebVocabBody : public QWidget {
    Q_OBJECT
public:
    inline static const QString yourVocab = QStringLiteral("Your Vocab");
    inline static const QString toeicVocab = QStringLiteral("TOEIC Vocab");
    inline static const QString oxfordVocab = QStringLiteral("Oxford Vocab");

    explicit WebVocabBody(QWidget *parent = nullptr);
    ui::HomeCollectionView *entries() const { return m_entries; }

    // The screen entry `index` opens.
    static QWidget *entryScreen(int index);

private:
    QCoro::Task<void> open(int index);

    ui::HomeCollectionView *m_entries;
};

} // namespace quintavel::screens
