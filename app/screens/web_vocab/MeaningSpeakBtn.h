#pragma once

#include "ui/RoundIconButton.h"

#include <QPointer>

namespace quintavel::api { class SpeechEngine; }

namespace quintavel::screens {

// Speaks one word aloud with its own speech engine handle, made with the button.
class MeaningSpeakBtn : public ui::RoundIconButton {
    Q_OBJECT
public:
    explicit MeaningSpeakBtn(const QString &word, QWidget *parent = nullptr);

private:
    void speak();

    QString m_word;
    QPointer<api::SpeechEngine> m_engine;
};

} // namespace quintavel::screens
