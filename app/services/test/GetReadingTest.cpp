/*
 * Derives the test id from a catalogue link and runs the shared fetch with it.
 */
#include "services/test/GetReadingTest.h"

#include "core/TestLink.h"
#include "services/test/FullTestFetch.h"

namespace quintavel::services {

QCoro::Task<std::vector<core::QuizTopSectionDataAndQuestionDetailsModel>> GetReadingTest::getReadingTest(QString link)
{
    // Needed twice: as the id to store and as the reader's decryption input.
    const QString testId = core::TestLink::readingTestId(link);
    co_return co_await FullTestFetch::fetch(Endpoint::readingTest, testId, FullTestFetch::readingSections(testId));
}

} // namespace quintavel::services
