/*
 * Runs decodeAsEveryRecord over four JSON seeds as they stand, then over 3000 copies of them, each
 * with one to eight random edits. The generator's fixed seed repeats the same inputs on the next
 * run. Harm shows as a crash; the closing count only proves that the loop ran through.
 */
#include "RecordDecoders.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

// A few seconds of the fuzz target's work in every test run: real-looking
// replies, mutated byte by byte and spliced, must all decode without harm.
TEST(RecordFuzzSmoke, MutatedRepliesDecodeWithoutHarm)
{
    const QByteArray seeds[] = {
        R"({"room": {"id": 7, "slots": [{"pot": 1, "bet": 5}]}, "users": [{"id": 1, "gold": 9007199254740993,
            "properties": {"suites": [{"card": 1}]}, "extra": {"bestHand": []}}]})",
        R"({"type": 3, "success": true, "data": [{"agent_id": 9, "contact_links": [{"type": "zalo"}]}]})",
        R"({"result": {"slots": {"faces": [[1,2],[3]]}, "payLines": [{"matched": [0]}]}, "history": [{"result": {"card": 3}}]})",
        R"({"listCategory": [{"listMessageDetails": [{"id": 1}]}], "data": {"consecutive_days_login": {}}})",
    };
    QRandomGenerator random(20261229);
    int inputs = 0;
    for (const QByteArray& seed : seeds)
        decodeAsEveryRecord(seed);
    for (int round = 0; round < 3000; ++round) {
        QByteArray input = seeds[random.bounded(4)];
        const int edits = 1 + random.bounded(8);
        for (int e = 0; e < edits; ++e) {
            const auto at = random.bounded(static_cast<int>(input.size()));
            switch (random.bounded(4)) {
            case 0: input[at] = static_cast<char>(random.bounded(256)); break;
            case 1: input.remove(at, 1 + random.bounded(4)); break;
            case 2: input.insert(at, seeds[random.bounded(4)].mid(random.bounded(20), random.bounded(40))); break;
            // Up to 63 opening brackets in a row put the parser under deep nesting.
            default: input.insert(at, QByteArray(random.bounded(64), '[')); break;
            }
            // A removal can take the last byte, and the next edit needs at least one to pick a
            // position from.
            if (input.isEmpty())
                input = "{}";
        }
        decodeAsEveryRecord(input);
        ++inputs;
    }
    EXPECT_EQ(inputs, 3000);
}
