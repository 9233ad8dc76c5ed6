#pragma once

#include "core/Fetched.h"
#include "core/models/VocabTitleModel.h"
#include "services/http/Endpoints.h"
#include "ui/PlainScreen.h"

#include <QCoro/QCoroTask>
#include <QList>

namespace quintavel::ui { class FutureView; }

namespace quintavel::screens {

// One catalogue of vocabulary lists ("TOEIC Vocab" or "Oxford Vocab"), fetched each
// time the screen opens; a card opens the words of its list.
class VocabTitle : public ui::PlainScreen {
    Q_OBJECT
public:
    // `catalogue` is Endpoint::toeicVocab or Endpoint::oxfordVocab.
    VocabTitle(services::Endpoint catalogue, const QString &title, QWidget *parent = nullptr);
    ui::FutureView *lists() const { return m_lists; }

    // The lists of a catalogue; an empty list (and one log line) when the request fails
    // or any list in the reply is malformed.
    static QCoro::Task<QList<core::VocabTitleModel>> readJson(services::Endpoint catalogue);
    // The same, telling a failed read from an empty one.
    static QCoro::Task<core::Fetched<QList<core::VocabTitleModel>>> fetchLists(services::Endpoint catalogue);

private:
    ui::FutureView *m_lists;
};

} // namespace quintavel::screens
