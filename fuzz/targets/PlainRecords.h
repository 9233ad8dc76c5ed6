#pragma once

// The reading of a plain JSON reply, as the providers do it: the body through the
// response reader, then each element through its record's fromJson; a record that does
// not read fails the whole reply.
#include "FuzzSupport.h"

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

} // namespace quintavel::fuzz
