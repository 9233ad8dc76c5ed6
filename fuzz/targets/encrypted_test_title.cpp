// Test titles: an encrypted list through decryptTestTitle, then the catalogue order.
#include "EncryptedLists.h"
#include "FuzzTarget.h"

#include <algorithm>

using namespace quintavel;

QUINTAVEL_FUZZ_TARGET(encrypted_test_title)
{
    auto entries = fuzz::readEncryptedList(data, size, fuzz::Keys::testTitle(), services::Endpoint::testTitle,
                                           &core::decrypt_data::decryptTestTitle);
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto &a, const auto &b) { return a.index.value_or(0) > b.index.value_or(0); });
}
