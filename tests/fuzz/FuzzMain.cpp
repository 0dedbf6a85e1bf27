/*
 * Passes each libFuzzer input to decodeAsEveryRecord as an uncopied view of its bytes.
 */
#include "RecordDecoders.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    decodeAsEveryRecord(QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}
