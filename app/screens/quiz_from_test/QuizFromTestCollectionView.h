#pragma once

#include "core/models/FinishQuizModel.h"
#include "core/models/QuizTopSectionDataAndQuestionDetailsModel.h"

#include <QList>
#include <QScrollArea>
#include <functional>
#include <optional>
#include <vector>

namespace quintavel::ui { class CardGrid; }

namespace quintavel::screens {

// The cards of a test taken section by section, three across from a window of 600
// pixels, two below. Unfinished mode: one "Quiz" card per section. Finished mode: one
// card per section record with its score. A card opens the choice to take the section,
// see its answers or delete its record.
class QuizFromTestCollectionView : public QScrollArea {
    Q_OBJECT
public:
    using Section = core::QuizTopSectionDataAndQuestionDetailsModel;

    // `sections`: the sections the fetch returned (unfinished or finished ones, by mode);
    // `records`: the test's kept section records.
    QuizFromTestCollectionView(std::vector<Section> sections, QList<core::FinishQuizModel> records, bool finishedMode,
                               QWidget *parent = nullptr);

    // The number right of a record's first attempt; none when it has no attempt.
    static std::optional<int> firstAttemptScore(const core::FinishQuizModel &record);

    // The last section whose key is `key`; none when no section has it.
    static std::optional<Section> sectionWithKey(const std::vector<Section> &sections, const QString &key);

private:
    void addCard(ui::CardGrid *grid, const QString &firstLine, const QString &secondLine,
                 std::function<void()> onPressed);
    void openDialog(const QString &key, const std::optional<Section> &section);
    void showDeleteDialog(const QString &id);

    std::vector<Section> m_sections;
    QList<core::FinishQuizModel> m_records;
    bool m_finishedMode;
};

} // namespace quintavel::screens
