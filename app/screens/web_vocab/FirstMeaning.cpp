/*
 * Looks up a word asynchronously and emits its first meaning, numbering requests so that late
 * replies are dropped.
 */
#include "FirstMeaning.h"

#include "state/Providers.h"
#include "state/VocabMeaningProvider.h"

#include <QPointer>

namespace quintavel::screens {

void FirstMeaning::fetch(const QString &word)
{
    m_word = word;
    run(word, ++m_ticket);
}

QCoro::Task<void> FirstMeaning::run(QString word, quint64 ticket)
{
    QPointer<FirstMeaning> self(this);
    const auto meanings = co_await state::Providers::get<state::VocabMeaningProvider>().getMeaning(word);
    // self is tested first, because m_ticket may be read only while the object lives.
    if (!self || m_ticket != ticket)
        co_return;
    emit arrived(meanings.isEmpty() ? std::nullopt : std::optional(meanings.first()));
}

} // namespace quintavel::screens
