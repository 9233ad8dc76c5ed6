#pragma once

// The reading of a plain JSON reply, as the providers do it: the body through the
// response reader, then each element through its record's fromJson; a record that does
// not read fails the whole reply.
#include "FuzzSupport.h"
#include "FuzzTarget.h"

#include "services/http/HttpResponse.h"

#include <exception>
#include <vector>

namespace quintavel::fuzz {

inline services::HttpResponse jsonReply(const uint8_t *data, size_t size, services::Endpoint endpoint)
{
    services::HttpResponse response(endpoint);
    response.statusCode = 200;
    response.jsonLabelled = true;
    response.body = QByteArray(reinterpret_cast<const char *>(data), int(size));
    return response;
}

template <typename Record>
std::vector<Record> readEach(services::HttpResponse &response, const core::Json &list)
{
    std::vector<Record> records;
    try {
        for (const auto &item : list)
            records.push_back(Record::fromJson(item));
    } catch (const std::exception &error) {
        response.fail(QString::fromUtf8(error.what()));
        records.clear();
    }
    return records;
}

// A reply read whole by one list reader (such as CourseModel::listFromJson): its
// records, or none and a failed reply when the reader refuses it.
template <typename Read>
auto readWhole(services::HttpResponse &response, Read read) -> decltype(read(core::Json()))
{
    const auto list = response.array();
    if (!list)
        return {};
    try {
        return read(*list);
    } catch (const std::exception &error) {
        response.fail(QString::fromUtf8(error.what()));
        return {};
    }
}

// A list reply read whole (see readWhole), where only the first record carries its
// items: it reads to records exactly when the reply did not fail, and every record after
// the first is `bare`.
template <typename Read, typename Bare>
void checkWholeList(const uint8_t *data, size_t size, services::Endpoint endpoint, Read read, Bare bare)
{
    auto response = jsonReply(data, size, endpoint);
    const auto records = readWhole(response, read);
    FUZZ_CHECK(records.isEmpty() == response.failed());
    for (qsizetype i = 1; i < records.size(); ++i)
        FUZZ_CHECK(bare(records[i]));
}

} // namespace quintavel::fuzz
