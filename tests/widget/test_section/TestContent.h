#pragma once

// Small test content: questions and sections as the loaders deliver them, and a window
// with a navigator to put screens in.

#include <QTest>
#include "AppState.h"
#include "core/PreferencesStore.h"
#include "core/models/QuizTopSectionDataAndQuestionDetailsModel.h"
#include "state/Providers.h"
#include "state/TestAndQuizProvider.h"
#include "ui/Navigator.h"
#include "ui/Theme.h"

#include <QTemporaryDir>
#include <QWidget>
#include <memory>
#include <vector>

namespace quintavel::testing {

// A question "Question <number>" with four choices; `overrides` replaces keys.
inline core::Questions makeQuestion(int number, int correctChoiceIndex = 2, const core::Json &overrides = {})
{
    core::Json json{{"quizContentID", "RT-demo-1"},
                    {"title", "Question " + std::to_string(number)},
                    {"imgURL", "nil"},
                    {"questionAudio", "nil"},
                    {"correctChoice", std::string(1, char('A' + correctChoiceIndex - 1))},
                    {"correctChoiceIndex", correctChoiceIndex},
                    {"answerScript", "Because."},
                    {"choice", {{"A", "apple"}, {"B", "banana"}, {"C", "cherry"}, {"D", "date"}}},
                    {"quizQuestion", "Which fruit?"},
                    {"questionDescription", "nil"},
                    {"imgURL1", "nil"},
                    {"imgURL2", "nil"},
                    {"imgURL3", "nil"},
                    {"thaiImgURL1", "nil"},
                    {"thaiImgURL2", "nil"},
                    {"thaiImgURL3", "nil"},
                    {"quesionNumber", number},
                    {"quizFromTestAudio", "nil"}};
    if (overrides.is_object()) {
        for (const auto &[key, value] : overrides.items())
            json[key] = value;
    }
    return core::Questions::fromJson(json);
}

// Sections of consecutive questions: sizes {3, 2} give Questions 1-3 and 4-5.
inline std::vector<core::QuizTopSectionDataAndQuestionDetailsModel> makeSections(std::vector<int> sizes,
                                                                                 const core::Json &overrides = {})
{
    std::vector<core::QuizTopSectionDataAndQuestionDetailsModel> sections;
    int number = 1;
    for (int size : sizes) {
        core::QuizTopSectionDataAndQuestionDetailsModel section;
        section.audioLinkNoDirection = "nil";
        for (int i = 0; i < size; ++i)
            section.quizDetails.push_back(makeQuestion(number++, 2, overrides));
        sections.push_back(std::move(section));
    }
    return sections;
}

// A window of the given size holding a navigator with an empty home screen, fresh
// shared state and a private preferences store.
class TestWindow {
public:
    explicit TestWindow(QSize size = {1280, 720})
    {
        state::Providers::reset();
        core::PreferencesStore::setStorageFile(m_dir.filePath(QStringLiteral("prefs.ini")));
        ui::Theme::loadFonts();
        m_window = std::make_unique<QWidget>();
        m_window->resize(size);
        navigator = new ui::Navigator(m_window.get());
        navigator->setGeometry(QRect(QPoint(), size));
        auto *home = new QWidget;
        home->setObjectName(QStringLiteral("home"));
        navigator->push(home);
        m_window->show();
        // Window shortcuts and keyboard focus need the active window, as on a desktop.
        m_window->activateWindow();
        (void)QTest::qWaitForWindowActive(m_window.get(), 2000);
    }
    ~TestWindow()
    {
        m_window.reset();
        state::Providers::reset();
    }
    QWidget *window() const { return m_window.get(); }
    ui::Navigator *navigator;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<QWidget> m_window;
};

} // namespace quintavel::testing
