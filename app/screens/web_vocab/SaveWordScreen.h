#pragma once

#include "ui/PlainScreen.h"

#include <QCoro/QCoroTask>

namespace quintavel::ui { class FutureView; }

namespace quintavel::screens {

// The learner's saved words. The list follows VocabMeaningProvider: whenever it
// notifies (a word deleted on the meaning screen), the saved words are fetched again.
class SaveWordScreen : public ui::PlainScreen {
    Q_OBJECT
public:
    explicit SaveWordScreen(QWidget *parent = nullptr);
    ui::FutureView *words() const { return m_words; }

    // The web site's page of the saved words of the learner with `userId`.
    static QString savedWordsPage(const QString &userId);

private:
    void refresh();
    static QCoro::Task<void> openPdf();

    ui::FutureView *m_words;
};

} // namespace quintavel::screens
