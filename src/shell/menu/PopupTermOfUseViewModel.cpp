/*
 * Holds the Vietnamese terms of use as two constants and copies them into each new model. Adjacent
 * literals join into one string with nothing between them, so each blank line comes from written
 * newline escapes, and a line cut in mid-sentence needs its space before the closing quote.
 * Section numbers and item letters are plain text: a section put in or taken out means renumbering
 * by hand, across both parts.
 */
#include "PopupTermOfUseViewModel.h"

namespace Popups::MainMenu::ViewModel {

namespace {
// Halvex's own terms, in two parts: the dialog shows the first as its message
// and the second beneath it.
const char* const firstPart =
    "Chào mừng bạn đến với Halvex, cổng trò chơi giải trí do nhóm phát triển Halvex phát hành.\n\n"
    "Xu, Koin và mọi vật phẩm trong Halvex là tiền ảo chỉ dùng để giải trí trong trò chơi. Chúng không có giá trị "
    "bằng tiền thật, không thể đổi ra tiền mặt, hàng hoá hay dịch vụ ngoài trò chơi và không được mua bán giữa "
    "người chơi.\n\n"
    "1. Giới Thiệu\n"
    "Điều khoản này là thoả thuận giữa bạn và Halvex về việc sử dụng ứng dụng, trang thông tin và các dịch vụ "
    "đi kèm. Khi tạo tài khoản hoặc chơi thử, bạn đồng ý tuân theo toàn bộ điều khoản dưới đây.\n\n"
    "2. Định Nghĩa\n"
    "a) \"Trò chơi\": các bàn bài, trò chơi dân gian và trò chơi nhỏ trong Halvex.\n"
    "b) \"Tài khoản\": tên đăng nhập cùng mật khẩu hoặc tài khoản mạng xã hội đã liên kết.\n"
    "c) \"Tiền ảo\": Xu, Koin và vật phẩm dùng trong trò chơi.\n"
    "d) \"Người chơi\": người đã đồng ý với điều khoản này.\n\n"
    "3. Tài Khoản & Đăng Nhập\n"
    "a) Bạn chịu trách nhiệm giữ bí mật mật khẩu và mã xác thực gửi tới điện thoại của mình.\n"
    "b) Mỗi số điện thoại chỉ xác thực cho một tài khoản; số đã xác thực giúp bạn lấy lại mật khẩu.\n"
    "c) Không chia sẻ, cho mượn hay mua bán tài khoản.\n"
    "d) Halvex không bao giờ hỏi mật khẩu của bạn qua tin nhắn, thư hay điện thoại.\n\n"
    "4. Thu Thập, Sử Dụng & Bảo Vệ Thông Tin Khách Hàng\n"
    "a) Halvex chỉ lưu những thông tin cần để chơi: tên hiển thị, ảnh đại diện, số điện thoại đã xác thực và "
    "lịch sử ván chơi.\n"
    "b) Mật khẩu được giữ trong kho bảo mật của thiết bị và không bao giờ ghi vào nhật ký.\n"
    "c) Thông tin của bạn không được bán hay chia sẻ cho bên thứ ba.\n\n"
    "5. Dịch Vụ Trò Chơi\n"
    "a) Máy chủ quyết định mọi ván bài và số dư; ứng dụng chỉ hiển thị kết quả đó.\n"
    "b) Halvex có thể bảo trì, thay đổi hoặc thêm trò chơi và sẽ báo trước trên trang thông báo.\n"
    "c) Phần thưởng sự kiện là tiền ảo và chỉ dùng trong trò chơi.\n\n"
    "6. Hành Vi Vi Phạm & Biện Pháp Xử Lý\n"
    "Các hành vi sau bị nghiêm cấm:\n"
    "a) Dùng phần mềm gian lận, can thiệp vào ứng dụng hay máy chủ.\n"
    "b) Thông đồng với người chơi khác để thắng ván.\n"
    "c) Mua bán tiền ảo hoặc tài khoản bằng tiền thật.\n"
    "d) Lợi dụng lỗi của trò chơi mà không báo cho Halvex.\n"
    "e) Xúc phạm, đe doạ hay quấy rối người chơi khác trong trò chuyện.\n"
    "f) Đặt tên hiển thị phản cảm hoặc mạo danh người khác.\n"
    "g) Quảng cáo, gửi đường dẫn lạ trong trò chuyện.\n"
    "h) Tạo nhiều tài khoản để nhận quà nhiều lần.";

// Goes on in the middle of section 6: the first part ends with item h) and this one starts with
// item i), so the two read rightly only in this order. Neither has a line break at the join; a
// caller that puts both in one string must add its own, or item i) runs on in the line of item h).
// An item added before the join shifts the letter here too. Sections 7 to 12 and the contact lines
// follow.
const char* const secondPart =
    "i) Mọi hành vi khác trái với pháp luật hoặc thuần phong mỹ tục.\n"
    "Tuỳ mức độ, Halvex có thể nhắc nhở, tạm khoá trò chuyện, thu hồi tiền ảo có được do vi phạm hoặc khoá tài "
    "khoản.\n\n"
    "7. Giải Quyết Khiếu Nại, Tố Cáo Liên Quan Đến Trò Chơi\n"
    "Bạn gửi khiếu nại qua mục hỗ trợ trong ứng dụng kèm mã ván chơi. Halvex trả lời trong vòng 7 ngày làm "
    "việc và lưu lại kết quả.\n\n"
    "8. Quyền Sở Hữu Trí Tuệ\n"
    "Hình ảnh, âm thanh, tên và mã nguồn của Halvex thuộc về nhóm phát triển Halvex. Không sao chép hay phát "
    "hành lại khi chưa được cho phép.\n\n"
    "9. Tuân Thủ Pháp Luật\n"
    "Bạn cam kết sử dụng Halvex đúng pháp luật Việt Nam. Halvex không tổ chức cá cược và không đổi thưởng.\n\n"
    "10. Luật Áp Dụng\n"
    "Điều khoản này được hiểu và thực hiện theo pháp luật Việt Nam.\n\n"
    "11. Sửa Đổi Điều Khoản Sử Dụng Và Hiệu Lực\n"
    "Halvex có thể sửa đổi điều khoản và sẽ thông báo trong ứng dụng. Điều khoản mới có hiệu lực kể từ khi "
    "được đăng; nếu tiếp tục chơi, bạn đồng ý với điều khoản mới.\n\n"
    "12. Điều Khoản Còn Lại\n"
    "Nếu một điều khoản không còn hiệu lực, các điều khoản khác vẫn giữ nguyên giá trị.\n\n"
    "Liên hệ:\n"
    "Nhóm phát triển Halvex\n"
    "Hỗ trợ: mục \"Hỗ trợ\" trong ứng dụng";
}  // namespace

// Title is not set here and starts empty, so an opener that wants a heading must fill it in.
// fromUtf8 reads the constants as UTF-8 bytes, so they must be compiled in that encoding or the
// accented letters come out wrong. The strings are copies: changing one model's text leaves the
// constants and other models as they are.
PopupTermOfUseViewModel::PopupTermOfUseViewModel()
    : FirstBumpTerm(QString::fromUtf8(firstPart)), SecondBumpTerm(QString::fromUtf8(secondPart))
{
}

}  // namespace Popups::MainMenu::ViewModel
