/*
 * Holds the rules a player can read for each card lobby, as fixed Vietnamese texts, and looks them
 * up by lobby. A table pairs lobbies with texts, and some lobbies share one. The lookup joins the
 * game's text with a fee notice common to all of them. The numbers are plain words inside the
 * literals, tied to no constant, so a change to a game's stakes or timings doesn't reach them by
 * itself.
 */
#include "GameRules.h"

namespace {
// Kept apart so that the rates stand in one place. It follows a text directly, so each text below
// must end in a blank line for the fee to stand as its own paragraph.
constexpr auto feeRule = "Tiền thắng sẽ tính fee 5% với bàn dưới 500k và 3% với bàn trên 500k.";

// The pieces are joined into one string, and only the written \n breaks a line for the player. A
// piece that stops in mid-sentence therefore needs its trailing space, or two words run together.
// By these rules a loser left with 5 cards, the 3 of spades among them, pays 5 + 1 = 6 stakes,
// while a hand that wins on the deal takes 13 from each loser.
constexpr auto tienLenCount =
    "1. Bàn chơi\n"
    "Tiến Lên Miền Nam đếm lá dùng bộ 52 lá, mỗi người nhận 13 lá. Bàn có tối đa 4 người; ván bắt đầu sau 5 giây "
    "đếm ngược khi có từ 2 người trở lên.\n\n"
    "2. Thứ tự lá bài\n"
    "Lá nhỏ nhất là 3, rồi 4, 5, … 10, J, Q, K, A và lớn nhất là 2. Cùng số thì xét chất: Bích < Chuồn < Rô < Cơ.\n\n"
    "3. Đi bài\n"
    "Ván đầu tiên của bàn, người giữ lá nhỏ nhất đi trước; các ván sau, người thắng ván trước đi trước. Người đi "
    "đầu vòng được đánh một lá lẻ, một đôi, một bộ ba hoặc tứ quý cùng số; một sảnh từ 3 lá liền nhau trở lên, từ 3 "
    "đến A; hoặc từ 3 đôi liền nhau trở lên (đôi thông). Sảnh và đôi thông không có lá 2.\n\n"
    "4. Chặn bài\n"
    "Lần lượt theo vòng, mỗi người chặn bằng bộ cùng loại, cùng số lá và có lá cao nhất lớn hơn, hoặc bỏ lượt. "
    "Tứ quý hoặc 3 đôi thông chặt được một lá 2; 4 đôi thông chặt được đôi 2. "
    "Đã bỏ lượt thì không được đánh lại trong vòng đó. Khi mọi người khác đều bỏ lượt, người đánh sau cùng thắng "
    "vòng, dọn bàn và đi đầu vòng mới.\n\n"
    "5. Kết thúc\n"
    "Người đánh hết bài trước thắng ván. Mỗi người thua trả một mức cược cho mỗi lá còn trên tay; ai còn giữ 3 Bích "
    "(thối 3 bích) trả thêm một mức cược. Ai được chia tứ quý 2 hoặc 6 đôi thắng trắng ngay, mỗi người thua trả 13 "
    "mức cược. Không ai trả quá số tiền mình có.\n\n"
    "6. Rời bàn\n"
    "Trong lúc ván đang diễn ra không thể rời bàn; nếu mất kết nối, ghế của bạn được giữ đến hết ván và bạn có thể "
    "vào lại đúng bàn đó để chơi tiếp. Sau mỗi ván, người không còn đủ tiền cược của bàn sẽ được mời ra.\n\n";

// The two-player wording of the same game, kept as a full text of its own. A rule common to both,
// such as the order of the cards or what beats a 2, has to be changed in both places. Here one
// opponent's pass ends the round, where the larger table waits for all the others.
constexpr auto tienLenForTwo =
    "1. Bàn chơi\n"
    "Tiến Lên đếm lá cho hai người dùng bộ 52 lá, mỗi người nhận 13 lá, phần còn lại để úp. Ván bắt đầu sau 5 giây "
    "đếm ngược khi đủ hai người.\n\n"
    "2. Thứ tự lá bài\n"
    "Lá nhỏ nhất là 3, rồi 4, 5, … 10, J, Q, K, A và lớn nhất là 2. Cùng số thì xét chất: Bích < Chuồn < Rô < Cơ.\n\n"
    "3. Đi bài\n"
    "Ván đầu tiên của bàn, người giữ lá nhỏ nhất đi trước; các ván sau, người thắng ván trước đi trước. Người đi "
    "đầu vòng được đánh một lá lẻ, một đôi, một bộ ba hoặc tứ quý cùng số; một sảnh từ 3 lá liền nhau trở lên, từ 3 "
    "đến A; hoặc từ 3 đôi liền nhau trở lên (đôi thông). Sảnh và đôi thông không có lá 2.\n\n"
    "4. Chặn bài\n"
    "Đối thủ chặn bằng bộ cùng loại, cùng số lá và có lá cao nhất lớn hơn, hoặc bỏ lượt. Tứ quý hoặc 3 đôi thông "
    "chặt được một lá 2; 4 đôi thông chặt được đôi 2. Khi đối thủ bỏ lượt, người "
    "đánh sau cùng dọn bàn và đi đầu vòng mới.\n\n"
    "5. Kết thúc\n"
    "Người đánh hết bài trước thắng ván; đối thủ trả một mức cược cho mỗi lá còn trên tay, thêm một mức nếu còn giữ "
    "3 Bích. Tứ quý 2 hoặc 6 đôi được chia thắng trắng ngay, 13 mức cược. Không ai trả quá số tiền mình có.\n\n"
    "6. Rời bàn\n"
    "Trong lúc ván đang diễn ra không thể rời bàn; nếu mất kết nối, ghế của bạn được giữ đến hết ván và bạn có thể "
    "vào lại đúng bàn đó để chơi tiếp. Sau mỗi ván, người không còn đủ tiền cược của bàn sẽ được mời ra.\n\n";

// Serves the normal and the solo lobby, which is why it names both table sizes. The ace plays two
// parts: in a run it may stand below the 2 or above the king, while as a single card it ranks just
// under the 2. A declared sâm is settled with each opponent, so at a full table of four it wins or
// costs 3 x 20 = 60 stakes.
constexpr auto samCount =
    "1. Bàn chơi\n"
    "Sâm dùng bộ 52 lá, mỗi người nhận 10 lá. Bàn có tối đa 4 người (bàn Solo 2 người); ván bắt đầu sau 5 giây "
    "đếm ngược khi có từ 2 người trở lên.\n\n"
    "2. Thứ tự lá bài\n"
    "Chỉ xét số, không xét chất: lá nhỏ nhất là 3, rồi 4, 5, … 10, J, Q, K, A và lớn nhất là 2.\n\n"
    "3. Báo sâm\n"
    "Khi vừa chia bài, mỗi người được báo sâm (cam kết đánh hết bài mà không ai chặn được) hoặc hủy báo, trong "
    "thời gian một lượt. Người báo sâm đi trước.\n\n"
    "4. Đi bài\n"
    "Ván đầu tiên của bàn, người giữ lá nhỏ nhất đi trước; các ván sau, người thắng ván trước đi trước. Được đánh "
    "một lá lẻ, một đôi, một bộ ba, tứ quý, hoặc sảnh từ 3 lá liền nhau trở lên, từ A-2-3 đến Q-K-A (không có "
    "K-A-2); không có đôi thông.\n\n"
    "5. Chặn bài\n"
    "Chặn bằng bộ cùng loại, cùng số lá và có lá cao nhất lớn hơn, hoặc bỏ lượt. Tứ quý chặt được một lá 2. "
    "Khi mọi người khác đều bỏ lượt, người đánh sau cùng dọn bàn và đi đầu vòng mới. Người còn một lá thì báo 1.\n\n"
    "6. Kết thúc\n"
    "Người đánh hết bài trước thắng ván; mỗi người thua trả một mức cược cho mỗi lá còn trên tay. Người báo sâm "
    "đánh hết bài mà không bị chặn thắng sâm, mỗi người trả 20 mức cược; bị chặn thì người báo đền mỗi người 20 "
    "mức cược. Không ai trả quá số tiền mình có.\n\n";

// Shared by both phỏm lobbies, hence the range of 2 to 4 players. The counts fit together at a
// full table: 10 + 3 x 9 = 37 cards are dealt and 15 are left in the stock. Four players discard 4
// cards each, 16 in all, and the opening discard needs no draw, so the 15 cards last even if
// nobody eats. Changing the deal or the number of rounds upsets that balance.
constexpr auto phom =
    "1. Bàn chơi\n"
    "Phỏm dùng bộ 52 lá cho 2 đến 4 người. Người đi đầu nhận 10 lá, mỗi người khác 9 lá; phần còn lại úp giữa bàn "
    "làm nọc. Ván đầu tiên của bàn, người ngồi ghế đầu đi trước; các ván sau, người về Nhất ván trước đi trước.\n\n"
    "2. Phỏm\n"
    "Phỏm là 3 hoặc 4 lá cùng số, hoặc từ 3 lá cùng chất liền nhau trở lên. Lá A luôn là lá nhỏ nhất: A-2-3 là "
    "phỏm, Q-K-A thì không.\n\n"
    "3. Lượt chơi\n"
    "Người đi đầu đánh ngay một lá. Đến lượt, mỗi người bốc một lá từ nọc, hoặc ăn lá vừa đánh của người ngồi trước "
    "nếu lá đó tạo thành phỏm với bài của mình, rồi đánh ra một lá. Lá đã ăn phải nằm trong phỏm khi hạ. Mỗi người "
    "đánh 4 lá; vòng thứ tư là vòng chốt.\n\n"
    "4. Hạ phỏm và gửi bài\n"
    "Ở vòng chốt, sau khi bốc hoặc ăn, người chơi hạ các phỏm của mình, gửi thêm lá vào phỏm đã hạ của người khác "
    "(thành 4 lá cùng số hoặc phỏm liền dài hơn), rồi đánh lá cuối.\n\n"
    "5. Kết thúc\n"
    "Ai có mọi lá trên tay thành phỏm sau khi bốc hoặc ăn thì Ù và thắng ngay, mỗi người khác trả 5 cược. Người "
    "được chia bài không có hai lá nào có thể chung một phỏm thì Ù khan, cũng thắng 5 cược của mỗi người. Nếu "
    "không, sau vòng chốt, điểm các lá còn trên tay (A là 1, K là 13) xếp hạng: ít điểm nhất về Nhất; Nhì, Ba, Bét "
    "trả người Nhất 1, 2, 3 cược; người không hạ được phỏm nào bị Cháy và trả 4 cược.\n\n"
    "6. Rời bàn\n"
    "Trong lúc ván đang diễn ra không thể rời bàn. Nếu hết lượt mà chưa đi, bàn tự bốc và đánh lá cao nhất không "
    "nằm trong phỏm cho bạn.\n\n";
// The rows are scored against each opponent separately. Winning two rows and losing one nets 2 - 1
// = 1 unit; winning all three is doubled to 6, the same as the instant win in section 5 takes from
// each opponent. The straight A-2-3-4-5 ranks second highest, not lowest, which is easy to get
// wrong when editing section 3.
constexpr auto mauBinh =
    "1. Bàn chơi\n"
    "Mậu Binh dùng bộ 52 lá, mỗi người nhận 13 lá. Bàn có tối đa 4 người; ván bắt đầu sau 5 giây đếm ngược khi có "
    "từ 2 người trở lên.\n\n"
    "2. Xếp bài\n"
    "Bạn có 90 giây để xếp 13 lá thành ba chi: chi 1 và chi 2 mỗi chi 5 lá, chi 3 gồm 3 lá. Chạm hai lá để đổi chỗ "
    "cho nhau, nút Đổi chi đổi nguyên chi 1 với chi 2, và nút Xếp xong để nộp bài. Chi 1 phải mạnh bằng hoặc hơn chi "
    "2, chi 2 mạnh bằng hoặc hơn chi 3; nếu không, bài bị binh lủng. Hết giờ mà chưa xếp xong, bài được giữ như lúc "
    "chia.\n\n"
    "3. Thứ tự chi\n"
    "Từ thấp đến cao: Mậu Thầu, Dách (một đôi), Thú (hai đôi), Sám Cô, Sảnh, Thùng, Cù Lũ, Tứ Quý, Thùng Phá Sảnh. "
    "A-2-3-4-5 đứng trên 9-10-J-Q-K và dưới 10-J-Q-K-A. Chi 3 chỉ có Mậu Thầu, Dách hoặc Sám Cô.\n\n"
    "4. So chi\n"
    "Từng chi được so với từng người chơi khác: thắng một chi được 1 chi, thua mất 1 chi. Thắng cả ba chi của một "
    "người thì được gấp đôi. Bài binh lủng thua mọi chi. Thắng cả ba chi của tất cả là sập làng, thua cả ba chi với "
    "tất cả là sập hầm.\n\n"
    "5. Mậu binh\n"
    "Được chia sảnh rồng, ba thùng, ba sảnh, sáu đôi, 13 lá cùng màu hoặc 12 lá cùng màu thì thắng ngay 6 chi của mỗi "
    "người khác, không cần xếp bài.\n\n"
    "6. Tiền thắng thua\n"
    "Mỗi chi bằng một mức cược của bàn.\n\n";

// The kinds are listed from the top, and a hand counts as the highest it fits: J, Q, K of mixed
// suits is a run before it is three face cards. In points, 7, 8 and K make 15 and so score 5. For
// the pots, with one player all in for 3 and two others in for 5, the first pot is 3 x 3 = 9 and
// the second, open only to those two, is 2 x 2 = 4.
constexpr auto lieng =
    "1. Bàn chơi\n"
    "Liêng dùng bộ 52 lá, mỗi người nhận 3 lá. Bàn có tối đa 4 người; ván bắt đầu sau 5 giây đếm ngược khi có từ 2 "
    "người trở lên. Khi chia bài, mỗi người đặt trước một mức cược của bàn.\n\n"
    "2. Thứ tự bài\n"
    "Từ cao xuống thấp: Sáp (ba lá cùng số), Liêng (ba lá liền nhau: A-2-3 nhỏ nhất, Q-K-A lớn nhất, K-A-2 không "
    "phải Liêng), Ảnh (ba lá J, Q, K), rồi đến điểm: tổng số của ba lá, 10, J, Q, K tính 0, lấy số lẻ hàng đơn vị, "
    "9 điểm là cao nhất. Cùng loại thì so lá cao nhất (A lớn nhất), rồi đến chất của lá cao nhất: Bích < Chuồn < Rô "
    "< Cơ.\n\n"
    "3. Tố bài\n"
    "Mỗi ván có một vòng tố, bắt đầu từ người ngồi sau chủ bàn và mỗi ván dời thêm một ghế. Đến lượt, bạn Theo "
    "(bằng mức cao nhất trên bàn, hoặc nhường lượt khi không thiếu gì), Tố thêm từ 1 đến 10 mức cược bằng thanh "
    "trượt, hoặc Úp bỏ khi còn thiếu. Không đủ tiền để theo thì bạn Xả láng: đặt hết số tiền còn lại. Hết 30 giây "
    "mà chưa chọn, bạn nhường lượt, hoặc úp bỏ khi còn thiếu.\n\n"
    "4. Kết thúc\n"
    "Vòng tố xong khi mọi người còn chơi đã theo bằng nhau hoặc đã xả láng, hoặc chỉ còn một người. Bài được lật, "
    "bài úp bỏ nằm úp. Tiền cược chia thành các hũ theo mức xả láng: bài mạnh nhất trong số người với tới một hũ "
    "thì ăn hũ đó; phần tố không ai theo được trả lại người tố.\n\n";

// Scoring differs from Liêng although both use the last digit of three cards. Here a total ending
// in 0 counts as 10 and is the best score, so 4, 6 and K win over any other points; in Liêng the
// same cards score 0, the worst. Another case: 8, 9 and Q make 27 and score 7. A tie goes to the
// dealer, so a player needs strictly more.
constexpr auto baCay =
    "1.Luật chơi bài 3 cây\n"
    "Ba Cây dùng bộ 52 lá, mỗi người nhận 3 lá úp. Bàn có tối đa 4 người; chủ bàn làm cái, những người khác đặt "
    "cửa với cái. Ván bắt đầu sau 5 giây đếm ngược khi có từ 2 người trở lên.\n\n"
    "2. Đặt cửa\n"
    "Giữa hai ván, mỗi người không làm cái kéo thanh mức cược để đặt từ 1 đến 10 lần mức cược của bàn; mức đã đặt "
    "được giữ cho các ván sau, mặc định là 1 lần. Không thể đặt khi ván đang diễn ra hay quá số tiền mình có.\n\n"
    "3. Tính điểm\n"
    "A tính 1 điểm, các lá từ 2 đến 9 tính theo số, 10, J, Q và K tính 10 điểm. Điểm của bài là chữ số cuối của "
    "tổng ba lá: 4, 6, K là 20 điểm nên được 10, là điểm cao nhất; A, 4, 7 được 2. Ba lá cùng số là SÁP, thắng mọi "
    "điểm.\n\n"
    "4. Lật bài\n"
    "Chạm vào từng lá để lật xem, rồi bấm Lật bài để hạ cả ba lá cho mọi người cùng thấy. Mỗi người có 30 giây; "
    "hết giờ mà chưa lật, bài được lật giúp.\n\n"
    "5. So bài\n"
    "Khi mọi người đã lật, từng người so điểm với cái: ai cao điểm hơn thắng số tiền đã đặt, bằng điểm thì cái "
    "thắng. Cái không đủ tiền thì trả lần lượt theo thứ tự ghế cho đến khi hết tiền.\n\n";

// The value of an ace falls as the hand grows, and the best allowed value counts. An ace with an 8
// gives 18 or 19, so 19; a 3 drawn to it gives 12 or 21, so 21; a 2 after that makes four cards,
// the ace is 1 and the total is 14. The pay is one stake, or two when the winning side holds five
// cards within 21 or better.
constexpr auto xiDach =
    "1. Bàn chơi\n"
    "Xì Dách dùng bộ 52 lá, mỗi người nhận 2 lá. Bàn có tối đa 4 người; chủ bàn làm cái, mỗi người khác đặt một mức "
    "cược của bàn khi chia bài. Ván bắt đầu sau 5 giây đếm ngược khi có từ 2 người trở lên.\n\n"
    "2. Tính điểm\n"
    "Các lá từ 2 đến 10 tính theo số, J, Q và K tính 10 điểm. Lá A tính 10 hoặc 11 khi có 2 lá, 1 hoặc 10 khi có 3 "
    "lá, và 1 khi có 4 hay 5 lá, lấy cách có lợi nhất. Hai lá A là XÌ BÀNG; một lá A với một lá 10, J, Q hay K là "
    "XÌ DÁCH; 5 lá không quá 21 điểm là NGŨ LINH; quá 21 điểm là QUẮC.\n\n"
    "3. Rút và dằn\n"
    "Lần lượt từ bên trái cái, mỗi người bấm Rút để rút thêm lá, tối đa 5 lá, hoặc bấm Dằn để giữ bài. Mỗi lượt có "
    "30 giây; hết giờ thì tự dằn bài.\n\n"
    "4. Cái xét bài\n"
    "Cái đi sau cùng, cũng được rút thêm. Từ 16 điểm hoặc khi có NGŨ LINH, cái bấm Xét bài rồi chọn một người để xét "
    "riêng, hoặc xét tất cả. Người bị xét lật bài và thắng thua với cái ngay. Hết giờ, cái tự xét tất cả.\n\n"
    "5. So bài\n"
    "XÌ BÀNG lớn nhất, rồi XÌ DÁCH, NGŨ LINH, rồi đến bài từ 16 đến 21 điểm theo điểm; dưới 16 điểm và QUẮC nhỏ "
    "nhất. Người QUẮC thua, trừ khi cái cũng QUẮC thì hoà; bằng bài thì hoà. Thắng thua một mức cược, hai mức nếu "
    "bên thắng có NGŨ LINH trở lên. Cái được chia XÌ BÀNG hay XÌ DÁCH thì xét tất cả ngay khi chia bài.\n\n";

// One row of the lookup table. The rows are filled by position, so the lobby has to stay first and
// the text second.
struct Rules {
    LobbyId lobby;
    // Points at a string literal, which lives as long as the program, so nothing has to be freed.
    // A plain pointer also lets the whole table be a compile-time constant.
    const char* text;
};
// A lobby gets rules only through a row here; POKER, for one, has none. The solo lobbies of Sâm
// and Phỏm reuse the normal text, while TLMNDL_SOLO has its own. The array takes its size from the
// rows, so adding one needs no other change.
constexpr Rules rules[] = {{LobbyId::TLMNDL, tienLenCount},
                           {LobbyId::TLMNDL_SOLO, tienLenForTwo},
                           {LobbyId::SAM, samCount},
                           {LobbyId::SAM_SOLO, samCount},
                           {LobbyId::PHOM, phom},
                           {LobbyId::PHOM_SOLO, phom},
                           {LobbyId::MAUBINH, mauBinh},
                           {LobbyId::BACAY, baCay},
                           {LobbyId::LIENG, lieng},
                           {LobbyId::XIDACH, xiDach}};
}  // namespace

// Gives nullopt for a lobby without a row, so the caller can tell missing rules from an empty
// text.
std::optional<QString> GameRules::of(LobbyId lobby)
{
    // The search stops at the first match, so a second row for the same lobby would never be read.
    for (const Rules& entry : rules)
        if (entry.lobby == lobby)
            return QString::fromUtf8(entry.text) + QString::fromUtf8(feeRule);
    return std::nullopt;
}
