/*
 * Builds the fixed list of articles the portal shows, grouped in categories, as one JSON object.
 * articleList() names the texts and category() turns each group into JSON, numbering its articles
 * on the way.
 */
#include "PortalSocial.h"

#include <QJsonArray>

namespace {
struct Article {
    // These point at string literals, which live as long as the program, so nothing here owns or
    // frees them.
    const char* title;
    const char* content;
    const char* date;
};

QJsonObject category(int type, const char* label, std::initializer_list<Article> articles)
{
    QJsonArray details;
    // Ids are counted up from the type before use, so type 2 gives 201, 202, 203. They follow list
    // order: inserting an article ahead of others shifts their ids, and a category has room for 99
    // before it runs into the next type's range.
    int id = type * 100;
    for (const Article& article : articles)
        details.append(QJsonObject{{QStringLiteral("id"), ++id},
                                   {QStringLiteral("type"), type},
                                   {QStringLiteral("title"), QString::fromUtf8(article.title)},
                                   {QStringLiteral("content"), QString::fromUtf8(article.content)},
                                   {QStringLiteral("post_date"), QString::fromUtf8(article.date)}});
    return {{QStringLiteral("urlImg"), QString()},
            {QStringLiteral("label"), QString::fromUtf8(label)},
            {QStringLiteral("type"), type},
            {QStringLiteral("listMessageDetails"), details}};
}
}  // namespace

QJsonObject PortalSocial::articleList()
{
    // Each type must stay distinct, since the article ids derive from it. Dates are plain text,
    // passed on as written and never parsed or sorted.
    const QJsonArray categories{
        category(1, "Thông báo",
                 {{"Bảo trì máy chủ cuối tuần",
                   "Máy chủ sẽ bảo trì từ 2 giờ đến 4 giờ sáng Chủ nhật. Ván đang chơi sẽ được hoàn tiền đầy đủ.",
                   "28/12/2026"},
                  {"Ra mắt bàn Poker mới", "Bàn Poker sáu người đã mở ở mọi mức cược. Chúc bạn may mắn!",
                   "20/12/2026"}}),
        category(2, "Sự kiện",
                 {{"Đón năm mới, nhận quà lớn",
                   "Từ nay đến hết ngày 5/1, mỗi ván thắng ở Tiến Lên được cộng điểm đổi quà trong hòm thư.",
                   "30/12/2026"},
                  {"Đua top Tài Xỉu", "Mười người thắng nhiều nhất tuần nhận thẻ cào gửi tới hòm thư.", "24/12/2026"},
                  {"Kết bạn nhận Xu", "Mời bạn bè cùng chơi, cả hai cùng nhận Xu thưởng.", "15/12/2026"}}),
        category(3, "Hướng dẫn",
                 {{"Cách chơi Tiến Lên", "Mỗi người 13 lá. Đánh bộ lớn hơn bộ trước, ai hết bài trước thì thắng.",
                   "01/12/2026"},
                  {"Nạp Xu an toàn", "Chỉ nạp trong ứng dụng. Không bao giờ đưa mã thẻ cho người khác.",
                   "01/12/2026"}}),
    };
    return {{QStringLiteral("listCategory"), categories}};
}
