#pragma once

#include "core/models/ActualTestTitleDataModel.h"
#include "core/models/AnswerRecordModel.h"

#include <QCoro/QCoroTask>
#include <QColor>
#include <QList>
#include <QScrollArea>

namespace quintavel::screens {

// The time line of a record card: its text and colour, or nothing (Listening).
struct RecordTimeLine {
    QString text;
    QColor color;
};

// One card per answer record: scaled score, number right, the Reading time line and the
// saving moment. A card opens the record dialog (review, per-part scores, delete).
class TestRecordCollectionView : public QScrollArea {
    Q_OBJECT
public:
    TestRecordCollectionView(const core::ActualTestTitleDataModel &entry, QList<core::AnswerRecordModel> records,
                             QWidget *parent = nullptr);

    // "yyyy-MM-dd hh:mm:ss" in local time from milliseconds since 1970 UTC as text;
    // the empty text when it is not a whole number.
    static QString savingMoment(const std::optional<QString> &timestamp);
    // Only while the running section is Reading.
    static std::optional<RecordTimeLine> timeLine(const core::AnswerRecordModel &record);

private:
    void openRecordDialog(const core::AnswerRecordModel &record);
    void confirmDelete(const core::AnswerRecordModel &record);
    QCoro::Task<void> deleteRecord(core::AnswerRecordModel record, QPointer<QWidget> confirmation);

    core::ActualTestTitleDataModel m_entry;
    QList<core::AnswerRecordModel> m_records;
};

} // namespace quintavel::screens
