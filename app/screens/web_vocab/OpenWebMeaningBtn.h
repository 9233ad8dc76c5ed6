#pragma once

#include "ui/RoundIconButton.h"

namespace quintavel::screens {

// Opens the word in the web translator, English to Thai, in the system browser.
class OpenWebMeaningBtn : public ui::RoundIconButton {
    Q_OBJECT
public:
    explicit OpenWebMeaningBtn(const QString &word, QWidget *parent = nullptr);

    // The translator page for `word`, the word percent-encoded as one query value.
    static QString translatorAddress(const QString &word);

private:
    QString m_word;
};

} // namespace quintavel::screens
