/*
 * Checks where the house table draws its results, bet tags and chips, by measuring drawn boxes in
 * the table's own pixels and comparing them for overlap. A test that needs the scene's layouts
 * sets them first, opens a lobby through the fixture and fills the seats, then either ends a match
 * with a JSON record, spawns result texts directly or only lays bets. What floating() returns
 * depends on the seconds run() has passed before it. Faces and chips are treated as circles
 * through clearOf(), words and plates as rectangles.
 */
#include "DealerPayoutFixture.h"

using namespace dealerpayout;

namespace {
/// Whether a box keeps off a round face: no point of it lies within the circle.
bool clearOf(const QRectF& box, QPointF centre, double radius)
{
    // Clamping the centre into the box gives the box's point nearest to it. For a box from (60, 0)
    // to (100, 20) and a centre at (0, 10) that is (60, 10), a distance of 60: clear of a radius
    // of 53 but not of 60, since touching fails. A box that covers the centre gives 0 and is never
    // clear.
    const QPointF nearest(std::clamp(centre.x(), box.left(), box.right()), std::clamp(centre.y(), box.top(), box.bottom()));
    return std::hypot(nearest.x() - centre.x(), nearest.y() - centre.y()) > radius;
}

/// The house's new rooms, each with the scene's own pots.
struct NewRoom {
    qint32 lobby;
    // Held by pointer, so building the array only takes the strings' addresses; the text is read
    // when a test copies it into potLayout, ahead of openAt().
    const QString* pots;
};
const NewRoom newRooms[] = {{28, &xocDiaPots}, {29, &bauCuaPots}};
}  // namespace

// Ends a match while the player stands, so the result has to appear at his own widget, then
// measures word and amount against his face, name, balance and the table's edges. One case is a
// short gain and one a long loss, as the width of the amount changes the placing.
TEST_F(DealerPayoutTest, ThePlayersOwnResultStandsOverHisPlateClearOfHisAvatarWhereHisStakesTagWas)
{
    struct Case {
        const char* name;
        const char* record;
        const char *word, *amount;
    };
    const Case cases[] = {
        {"a win", R"({"vi":{"faces":[1,2,3]},"pots":[{"pot":1,"bet":1000}],"users":[{"id":7,"seatOrder":-1,"chipChange":1000}],
                      "user":{"id":7,"seatOrder":-1,"chipChange":1000}})",
         "THẮNG", "+1.000 Xu"},
        {"a long loss", R"({"vi":{"faces":[4,5,6]},"pots":[{"pot":4,"bet":0}],"users":[{"id":7,"seatOrder":-1,"chipChange":-1250000}],
                            "user":{"id":7,"seatOrder":-1,"chipChange":-1250000}})",
         "THUA", "-1.250.000 Xu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old Bầu Cua, where he stands and his own widget shows his result.
        openAt(20);
        // openAt() has just put him on seat 1, so this second list has to follow it to make him
        // stand.
        IGUIM_Casino::SetUsers({user(dealerId, UserData::dealerSeat, "Nhà cái"), user(ownId, UserData::standing, "Minh Khôi")});
        table->currentUser->SetStatus(QStringLiteral("Hươu 1K"));
        end(c.record);
        run(6.1s);
        const QList<Floating> texts = floating();
        // Finds a text by its exact wording. One that isn't shown gives an empty box, and the
        // assertion below stops there, since the geometry checks would mean nothing on it.
        const auto box = [&texts](const char* text) {
            for (const Floating& word : texts)
                if (word.text == QString::fromUtf8(text))
                    return word.box;
            return QRectF();
        };
        const QRectF word = box(c.word), amount = box(c.amount);
        ASSERT_FALSE(word.isEmpty() || amount.isEmpty());
        const QPointF own = faceOf(table->currentUser);
        for (const QRectF& text : {word, amount}) {
            // Three radii are 159 pixels: the text's middle must be nearer than that to his face,
            // while the next check keeps the whole box outside the ring's 53.
            EXPECT_LT(QLineF(text.center(), own).length(), 3 * ringRadius) << "at his seat";
            EXPECT_TRUE(clearOf(text, own, ringRadius));
            EXPECT_FALSE(text.intersects(frameOf("own_name")));
            EXPECT_FALSE(text.intersects(frameOf("own_money")));
            EXPECT_TRUE(QRectF(0, 0, table->width(), table->height()).contains(text));
        }
        EXPECT_FALSE(word.intersects(amount));
        EXPECT_LT(word.center().y(), amount.center().y()) << "the word over the amount";
        EXPECT_TRUE(table->currentUser->statusText->text().isEmpty()) << "his settled stake's tag goes";
    }
}

// Gives the dealer and six seats a change each, then finds every result by its amount. The player
// stands and has no entry in the users list, so the seven results belong to views 0 to 6.
TEST_F(DealerPayoutTest, EverySeatsResultReadsOverItsOwnPlateClearOfItsAvatarAndOfTheOthersResults)
{
    struct Case {
        qint32 lobby;
        const char* vi;
    };
    // The new Xóc Đĩa and Bầu Cua, every seat round the felt taken and each with a long amount, the dealer's too.
    const Case cases[] = {{28, R"("vi":{"face":[1,1,0,0],"mainPot":1,"smallPot":3},"mainPot":1000,"smallPot":1000)"},
                          {29, R"("vi":{"faces":[1,2,3]},"pots":[{"pot":1,"bet":1000}])"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lobby);
        seatLayout = sceneSeats;
        wordTemplate = sceneWords;
        openAt(c.lobby);
        QList<UserData> users{user(dealerId, UserData::dealerSeat, "Nhà cái"), user(ownId, UserData::standing, "Minh Khôi")};
        // Both lists start with the dealer, so amounts[0] is view 0's text and amounts[at + 1]
        // that of the user on seat at. The seat loop below indexes amounts by view and relies on
        // this order.
        QStringList records{QStringLiteral(R"({"id":100,"seatOrder":-2,"chipChange":-9870000})")};
        QStringList amounts{DealerEnd::coinText(-9870000)};
        for (int at = 0; at < 6; ++at) {
            users << user(101 + at, at, "Nguyễn Thị Hồng Nhung");
            // Odd seats gain and even ones lose, and the added thousands make every amount unique,
            // so a text can be traced to its seat: seat 0 gets -1250000, seat 1 gets 1251000, seat
            // 2 gets -1252000.
            const qint64 change = (at % 2 ? 1 : -1) * (1250000 + at * 1000);
            records << QStringLiteral(R"({"id":%1,"seatOrder":%2,"chipChange":%3})").arg(101 + at).arg(at).arg(change);
            amounts << DealerEnd::coinText(change);
        }
        IGUIM_Casino::SetUsers(users);
        // c.vi holds JSON members without outer braces, which are added here with the users array.
        // One arg() call with both strings fills the places in a single pass, so nothing inside
        // the first is taken for a placeholder.
        end(QStringLiteral("{%1,\"users\":[%2]}").arg(QString::fromUtf8(c.vi), records.join(QLatin1Char(','))).toUtf8());
        run(6.4s);

        const QList<Floating> texts = floating();
        const QRectF screen(0, 0, table->width(), table->height());
        QList<QRectF> plates;
        // Labels at opacity 0 are left out, as they have given way to a result; those still
        // showing on any seat, the player's own included, must stay uncovered.
        for (PlayerView* view : table->players + QList<PlayerView*>{table->currentUser})
            for (const QQuickItem* label : {static_cast<QQuickItem*>(view->avatarView->displayName.data()),
                                            static_cast<QQuickItem*>(view->moneyView->moneyNumber->number.data())})
                if (label->opacity() > 0)
                    plates << table->mapRectFromItem(label, QRectF(QPointF(), label->size()));
        // Holds the boxes of the seats already checked, so each pair of seats is compared once.
        QList<QRectF> shown;
        for (int view = 0; view < 7; ++view) {
            SCOPED_TRACE(view);
            const QQuickItem* ring = seat(view)->avatarView->imageAvatar->parentItem();
            const QRectF rim = table->mapRectFromItem(ring, QRectF(QPointF(), ring->size()));
            const auto amount = std::find_if(texts.begin(), texts.end(),
                                             [&](const Floating& text) { return text.text == amounts[view]; });
            ASSERT_NE(amount, texts.end()) << amounts[view].toStdString() << " among " << words().join(", ").toStdString();
            // Its word: the nearest over the amount.
            const Floating* word = nullptr;
            // Several seats show the same word, so wording alone can't tell whose it is. A
            // candidate must share the amount's centre line to within a pixel and lie above it;
            // the greatest y wins, since y grows downwards. With words at 300 and 340 over an
            // amount at 370, the one at 340 is taken.
            for (const Floating& text : texts)
                if (!text.text.endsWith(QLatin1String("Xu")) && std::abs(text.centre.x() - amount->centre.x()) < 1
                    && text.centre.y() < amount->centre.y() && (!word || text.centre.y() > word->centre.y()))
                    word = &text;
            ASSERT_TRUE(word) << "its word over the amount";
            EXPECT_LE(word->box.bottom(), amount->box.top());
            // Where it plainly reads as his: over his own plate, its name and balance giving way.
            const QQuickItem* plate = seat(view)->avatarView->displayName->parentItem();
            // Only the centres have to lie on the plate, so a long amount may reach past its
            // sides.
            const QRectF own = table->mapRectFromItem(plate, QRectF(QPointF(), plate->size()));
            EXPECT_TRUE(own.contains(word->centre) && own.contains(amount->centre)) << "over his own plate";
            for (const QRectF& box : {word->box, amount->box}) {
                EXPECT_TRUE(screen.contains(box));
                EXPECT_TRUE(clearOf(box, rim.center(), rim.width() / 2)) << "clear of the avatar";
                for (const QRectF& plate : plates)
                    EXPECT_FALSE(box.intersects(plate)) << "clear of every name and amount on the seats";
                for (const QRectF& other : shown)
                    EXPECT_FALSE(box.intersects(other)) << "clear of the other seats' results";
            }
            shown << word->box << amount->box;
        }
    }
}

// Spawns the dealer's result without playing a match, so no payout steps have to pass first, and
// looks twice: while it reads and 3.5 s after the spawn, when it must be gone.
TEST_F(DealerPayoutTest, TheDealersResultReadsInTheHeadRowOverHisPlateWhoseWordsGiveWayUntilItGoes)
{
    // The head row as the scene lays it: under the menu bar from y 96, the results strip from x 748, the felt's
    // rim from y 210 with the pots on it.
    constexpr double headTop = 90, stripLeft = 748, feltTop = 210;
    struct Case {
        qint32 lobby;
        const QString* pots;
        qint64 change;
    };
    for (const Case& c : {Case{29, &bauCuaPots, 10000}, Case{28, &xocDiaPots, -9870000}}) {
        SCOPED_TRACE(c.lobby);
        seatLayout = sceneSeats;
        wordTemplate = sceneWords;
        potLayout = *c.pots;
        openAt(c.lobby);
        IGUIM_Casino::SetUsers({user(dealerId, UserData::dealerSeat, "Nguyễn Thị Hồng Nhung"), user(ownId, UserData::standing, "Minh Khôi")});
        IGUIM_Casino::SpawnResultTexts(dealerId, c.change > 0 ? QStringLiteral("Thắng") : QStringLiteral("Thua"),
                                       DealerEnd::coinText(c.change), c.change > 0);
        run(0.5s);
        const QList<Floating> texts = floating();
        ASSERT_EQ(texts.size(), 2) << words().join(", ").toStdString();
        // Narrowed from the right to 106 pixels, twice ringRadius, so that the centre falls on the
        // picture and not midway across picture and plate. A frame 300 wide loses 194 on the
        // right, and its centre sits 53 from the left.
        const QRectF ring = frameOf("seat_dealer").adjusted(0, 0, -(frameOf("seat_dealer").width() - 106), 0);
        QList<QRectF> potFrames;
        for (PotInfo* pot : table->allPots())
            potFrames << table->mapRectFromItem(pot->parentItem(), QRectF(QPointF(), pot->parentItem()->size()));
        for (const Floating& text : texts) {
            SCOPED_TRACE(text.text.toStdString());
            EXPECT_GT(text.box.top(), headTop) << "under the menu bar";
            EXPECT_LE(text.box.bottom(), feltTop) << "off the felt's rim";
            EXPECT_LE(text.box.right(), stripLeft) << "short of the results strip";
            EXPECT_TRUE(clearOf(text.box, ring.center(), ringRadius)) << "off his picture";
            for (const QRectF& pot : potFrames)
                EXPECT_FALSE(text.box.intersects(pot)) << "off every pot";
        }
        // Boxes that don't meet give an intersection of height 0; an overlap of less than a pixel
        // still passes.
        EXPECT_LT(texts[0].box.intersected(texts[1].box).height(), 1) << "the word and the amount apart";
        // His name and balance lie under the result while it reads, and come back once it has gone.
        const auto* name = find<QQuickItem>(QStringLiteral("dealer_name"));
        const QQuickItem* money = seat(0)->moneyView->moneyNumber->number;
        EXPECT_EQ(name->opacity(), 0);
        EXPECT_EQ(money->opacity(), 0);
        run(3s);
        EXPECT_TRUE(floating().isEmpty());
        EXPECT_EQ(name->opacity(), 1);
        EXPECT_EQ(money->opacity(), 1);
    }
}

// Loads every pot with long words and twelve chips, then checks each chip against the words of all
// pots, not just its own.
TEST_F(DealerPayoutTest, ChipsLieOnTheirPotsClearOfEveryWordItShows)
{
    for (const NewRoom& c : newRooms) {
        SCOPED_TRACE(c.lobby);
        seatLayout = sceneSeats;
        potLayout = *c.pots;
        openAt(c.lobby);
        // Every word a pot can show: its name and a long total, the player's own long bet and a lucky badge.
        for (PotInfo* pot : table->allPots()) {
            pot->SetAllBet(12500000);
            pot->SetOwnerBet(1500000);
            pot->SetLucky(true, 3, 0);
        }
        for (int pot = 1; pot <= 6; ++pot)
            bet(101, pot, 12);
        const QList<QRectF> words = wordsOnPots();
        // At least 24 boxes, four on each of six pots; with fewer, the loops below would pass
        // without testing some kind of word.
        ASSERT_GE(words.size(), 6 * 4);
        for (int pot = 1; pot <= 6; ++pot) {
            SCOPED_TRACE(pot);
            const QRectF frame = table->mapRectFromItem(table->allPots()[pot - 1]->parentItem(),
                                                        QRectF(QPointF(), table->allPots()[pot - 1]->parentItem()->size()));
            ASSERT_EQ(chipsOn(pot).size(), 12);
            for (const ChipSprite* chip : chipsOn(pot)) {
                // The chip's whole rectangle has to lie within the pot, but against words only its
                // circle counts, so a word may reach into a corner of that rectangle. Each word
                // box is also shrunk by 4 pixels a side: one of 100 by 30 is tested as 92 by 22.
                const QRectF face = table->mapRectFromItem(chip->rect(), QRectF(QPointF(), chip->rect()->size()));
                EXPECT_TRUE(frame.contains(face)) << "on its pot";
                // The drive's check lets two boxes share 4 pixels each way.
                for (const QRectF& word : words)
                    EXPECT_TRUE(clearOf(word.adjusted(4, 4, -4, -4), face.center(), face.width() / 2)) << "clear of every word";
            }
        }
    }
}

// Works in two stages on one table: first the tags against the pots' words, the chips and each
// other, then the results that take the tags' place. The pots' words are measured once, before the
// results appear, and serve both stages.
TEST_F(DealerPayoutTest, EverySeatsTagAndResultKeepsAClearMarginFromThePotsWordsAndChipsAndFromEachOther)
{
    // The new rooms with the scene's own seats and pots: every seat round the felt taken and betting with a long
    // tag, the player's own bet and a long total on every pot, so that each pot's corner badge and band hold
    // words, and chips resting on every pot.
    constexpr double clearance = 6;
    // Widens one box by the clearance on all sides and asks for no overlap. If a ends at x 100 it
    // is tested as ending at 106: a neighbour starting at 105 fails and one at 106 passes, as
    // shared edges are no overlap for QRectF.
    const auto apart = [](const QRectF& a, const QRectF& b) {
        return !a.adjusted(-clearance, -clearance, clearance, clearance).intersects(b);
    };
    for (const NewRoom& c : newRooms) {
        SCOPED_TRACE(c.lobby);
        seatLayout = sceneSeats;
        wordTemplate = sceneWords;
        potLayout = *c.pots;
        openAt(c.lobby);
        QList<UserData> users{user(dealerId, UserData::dealerSeat, "Nhà cái"), user(ownId, UserData::standing, "Minh Khôi")};
        for (int at = 0; at < 6; ++at)
            users << user(101 + at, at, "Nguyễn Thị Hồng Nhung");
        IGUIM_Casino::SetUsers(users);
        for (PotInfo* pot : table->allPots()) {
            pot->SetAllBet(12500000);
            pot->SetOwnerBet(500000);
        }
        table->allPots()[2]->SetLucky(true, 3, 0);
        for (int view = 1; view < 7; ++view)
            seat(view)->SetStatus(QStringLiteral("Hươu 12.500"));
        for (int pot = 1; pot <= 6; ++pot)
            bet(101, pot, 12);
        run(0.5s);

        const auto wordOf = [&](const Label* label) { return wordsOf(label); };
        const QList<QRectF> potWords = wordsOnPots();
        ASSERT_GE(potWords.size(), 6 * 3) << "a name, a total and an own bet on each pot";
        QList<QRectF> chips;
        // Taken from the whole board, as a tag has to keep off the chips of every pot and not only
        // the nearest.
        for (const QPointer<ChipSprite>& chip : table->allChipsOnBoard)
            chips << table->mapRectFromItem(chip->rect(), QRectF(QPointF(), chip->rect()->size()));
        ASSERT_EQ(chips.size(), 6 * 12);
        QList<QRectF> tags;
        for (int view = 1; view < 7; ++view) {
            SCOPED_TRACE(view);
            const Label* tag = seat(view)->statusText;
            ASSERT_TRUE(tag && tag->isVisible());
            const QRectF words = wordOf(tag);
            for (const QRectF& word : potWords)
                EXPECT_TRUE(apart(words, word)) << "the seat's tag clear of every pot's words";
            for (const QRectF& chip : chips)
                EXPECT_TRUE(clearOf(words.adjusted(-clearance, -clearance, clearance, clearance), chip.center(),
                                    chip.width() / 2))
                    << "and of every chip resting on a pot";
            for (const QRectF& other : tags)
                EXPECT_TRUE(apart(words, other)) << "and of the other seats' tags";
            tags << words;
        }

        // The match settles with long changes for every seat round the felt.
        for (int view = 1; view < 7; ++view)
            IGUIM_Casino::SpawnResultTexts(100 + view, view % 2 ? QStringLiteral("Thắng") : QStringLiteral("Thua"),
                                           DealerEnd::coinText((view % 2 ? 1 : -1) * (1250000 + view * 1000)), view % 2);
        // View v holds user 100 + v, because seat at was given id 101 + at. View 1 therefore shows
        // +1.251.000 Xu and view 2 -1.252.000 Xu, and the closing loop finds each by that text.
        run(0.5s);
        const QList<Floating> texts = floating();
        ASSERT_EQ(texts.size(), 12) << words().join(", ").toStdString();
        for (const Floating& text : texts) {
            SCOPED_TRACE(text.text.toStdString());
            const Label* label = nullptr;
            for (TextEffext* effect : table->findChildren<TextEffext*>())
                if (effect->contentTxt && effect->contentTxt->text() == text.text && effect->parentItem()->isVisible())
                    label = effect->contentTxt;
            ASSERT_TRUE(label);
            for (const QRectF& word : potWords)
                EXPECT_TRUE(apart(wordOf(label), word)) << "a result clear of every pot's words";
            // Both loops walk the same list by reference, so comparing addresses skips a text
            // against itself even where two seats show the same word.
            for (const Floating& other : texts)
                EXPECT_TRUE(&other == &text || !text.box.intersects(other.box)) << "and of the other results";
        }
        for (int view = 1; view < 7; ++view) {
            SCOPED_TRACE(view);
            EXPECT_FALSE(seat(view)->statusText->isVisible()) << "the settled stake's tag gives the result its place";
            const QQuickItem* ring = seat(view)->avatarView->imageAvatar->parentItem();
            const QRectF rim = table->mapRectFromItem(ring, QRectF(QPointF(), ring->size()));
            const QString amount = DealerEnd::coinText((view % 2 ? 1 : -1) * (1250000 + view * 1000));
            const auto own = std::find_if(texts.begin(), texts.end(), [&](const Floating& text) { return text.text == amount; });
            ASSERT_NE(own, texts.end());
            // The negation sets an upper limit: some point of the amount must lie within the rim's
            // radius plus 16 plus the amount's own height. With a radius of 53 and a text 30 high
            // that is 99 pixels from the centre, and the last check keeps the text outside the 53.
            EXPECT_FALSE(clearOf(own->box, rim.center(), rim.width() / 2 + 16 + own->box.height()))
                << "still by its own avatar, moved no more than a line up or down";
            EXPECT_TRUE(clearOf(own->box, rim.center(), rim.width() / 2)) << "and off it";
        }
    }
}

TEST_F(DealerPayoutTest, EveryTextOfTheSeatsAndTheirResultsReadsAtTheBodySizeAtLeast)
{
    // The look's least size for a text on the 1280×720 canvas.
    constexpr double leastSize = 22;
    // How big a label draws its text where it stands: its face's size as fitted to its box, times the scale of
    // every item above it.
    const auto drawnSize = [this](const Label* label) {
        // The font is read from the QQuickText among the label's child items. A label without one
        // yields 0 and so fails the size check instead of slipping through.
        const QList<QQuickItem*> inner = label->childItems();
        const auto text = std::find_if(inner.begin(), inner.end(), [](const QQuickItem* item) { return item->inherits("QQuickText"); });
        if (text == inner.end())
            return 0.0;
        const QFont font = (*text)->property("font").value<QFont>();
        // Scales the nominal size by how far the text was shrunk to fit: a 40 pixel font with a
        // line height of 50 and a content height of 30 counts as 24. This holds for one line, as a
        // second would raise contentHeight.
        const double fitted = font.pixelSize() * label->contentHeight() / QFontMetricsF(font).height();
        // The height of a mapped 1 by 1 square is the combined vertical scale from label to table,
        // so 24 under a scale of 0.8 becomes 19.2 and would fail.
        return fitted * table->mapRectFromItem(label, QRectF(0, 0, 1, 1)).height();
    };
    // An item's opacity property doesn't include its parents', so a label at opacity 1 may still
    // sit under a faded one; the walk up to the root catches that. Blank texts don't count as
    // seen.
    const auto seen = [](const Label* label) {
        for (const QQuickItem* item = label; item; item = item->parentItem())
            if (!item->isVisible() || item->opacity() <= 0)
                return false;
        return !label->shownText().trimmed().isEmpty();
    };
    struct Moment {
        const char* name;
        bool settled;
    };
    for (const NewRoom& room : newRooms)
        for (const Moment& moment : {Moment{"at the bets", false}, Moment{"at the results", true}}) {
            SCOPED_TRACE(room.lobby);
            SCOPED_TRACE(moment.name);
            seatLayout = sceneSeats;
            wordTemplate = sceneWords;
            potLayout = *room.pots;
            openAt(room.lobby);
            // Long names and balances on every seat, the dealer's and the player's own, each seat betting.
            QList<UserData> users{user(dealerId, UserData::dealerSeat, "Nguyễn Thị Hồng Nhung"),
                                  user(ownId, UserData::standing, "Nguyễn Hoàng Minh Khôi")};
            for (int at = 0; at < 6; ++at)
                users << user(101 + at, at, "Nguyễn Thị Hồng Nhung");
            for (UserData& record : users)
                record.gold = 12345678;
            IGUIM_Casino::SetUsers(users);
            for (int view = 1; view < 7; ++view) {
                seat(view)->SetStatus(QStringLiteral("3Đ1T 12.500"));
                seat(view)->SetBet(12500);
            }
            table->currentUser->SetStatus(QStringLiteral("3Đ1T 12.500"));
            run(0.5s);
            if (moment.settled) {
                // Eight ids, the dealer, the player and the six seats, with a word and an amount
                // each, give the 16 texts asserted below.
                for (const qint32 id : {dealerId, ownId, 101, 102, 103, 104, 105, 106})
                    IGUIM_Casino::SpawnResultTexts(id, QStringLiteral("Thua"), DealerEnd::coinText(-1256000), false);
                run(0.5s);
                ASSERT_EQ(floating().size(), 16) << words().join(", ").toStdString();
            }
            QList<const Label*> labels;
            for (PlayerView* view : table->players + QList<PlayerView*>{table->currentUser})
                for (const Label* label : view->seat->parentItem()->findChildren<Label*>())
                    if (seen(label))
                        labels << label;
            for (TextEffext* effect : table->findChildren<TextEffext*>())
                if (effect->contentTxt && seen(effect->contentTxt))
                    labels << effect->contentTxt;
            // Guards against passing on too few labels: 20 at the bets, but only 16 at the
            // results, where names and balances give way.
            ASSERT_GE(labels.size(), moment.settled ? 16 : 6 * 3 + 2) << "every seat's name, tag and stake, the dealer's name and balance";
            for (const Label* label : labels)
                EXPECT_GE(drawnSize(label), leastSize - 0.5) << label->shownText().toStdString();
        }
}
