#pragma once

#include <QWidget>

namespace quintavel::ui { class FutureView; class TopBar; }

namespace quintavel::screens {

// The meanings of the word set in VocabMeaningProvider, fetched each time the screen
// opens, with the translator, save-or-delete and speak buttons in the bottom right.
class VocabMeaningScreen : public QWidget {
    Q_OBJECT
public:
    explicit VocabMeaningScreen(QWidget *parent = nullptr);
    ui::FutureView *body() const { return m_body; }

private:

    QString m_word;
    ui::TopBar *m_bar;
    ui::FutureView *m_body;
};

} // namespace quintavel::screens
