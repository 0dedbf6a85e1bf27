/*
 * Keeps message bodies as compile-time C strings for a view model's ContentText. The numbered
 * braces are plain text here, and QString::arg() does not recognise them, since it looks for %1
 * and %2. Callers therefore have to replace each marker themselves before the message is shown.
 */
#pragma once

namespace Popups::MainMenu::Model {

/// The standard bodies of messages; {0} and {1} mark where the caller puts its values.
struct ContentText {
    static constexpr auto kKickKhoiPhong = "Bạn đã bị kích khỏi phòng";
    static constexpr auto kNoInternetConnection1 = "Không kết nối được server. \n Vui lòng kiểm tra lại wifi hoặc 3G! ";
    // The leading line break leaves an empty first line above the text.
    static constexpr auto kNoInternetConnection2 = "\nCó vẻ như như không có tín hiệu Internet!?\nVui lòng kiểm tra kết nối 3G hoặc WIFI và thử lại";
    static constexpr auto kDangXuatDangNhapLai = "Bạn vừa mới đăng xuất!\nVui lòng chờ vài giây để server kiểm tra lại dữ liệu rồi hãy đăng nhập nhé";
    // Ends in "Status: " so that the caller can append the status; the trailing space separates
    // the two.
    static constexpr auto kLossConnectOrAlreadyLogin = "\nMất kết nối máy chủ hoặc tài khoản đăng nhập ở nơi khác.\nVui lòng kiểm tra lại kết nối hoặc tài khoản! - Status: ";
    static constexpr auto kFacebookRegistered = "Tài khoản facebook này đã kết nối với một tài khoản khác. Vui lòng sử dụng tài khoản facebook khác.";
    static constexpr auto kCapNhatMatKhau = "Tài khoản của bạn đang ở dạng \"chơi nhanh\"\n\nVui lòng tạo tài khoản để thay đổi mật khẩu";
    // The amount 500 is part of the text, and the trailing space leaves room for a unit after it.
    static constexpr auto kXacThucTK500 = "Chúc mừng bạn xác thực tài khoản thành công +500 ";
    // {0} is the game and {1} the stake of the room; each stands in running text, so the values
    // need no line breaks of their own.
    static constexpr auto kLoiMoi = "Bạn được mời vào chơi game \n{0}\n phòng cược {1}\n\nBạn có muốn tham gia hay không!?";
    static constexpr auto kKiemTraTenDangNhap = "Tên hiển thị không được chứa ký tự đặc biệt";
    // The range of 6 to 12 characters is only wording here; a change to the name check has to be
    // repeated in this text.
    static constexpr auto kKiemTraDoDaiTenDangNhap = "Tên hiển thị phải từ 6-12 ký tự";
    static constexpr auto kLienKetTKPhanThuong = "Liên kết tài khoản thành công.\nPhần thưởng đã được gửi tới hòm thư của bạn.";
    static constexpr auto kComingSoon = "Coming Soon";
    // The quotation marks around {0} belong to the text, so the caller passes the bare account
    // name.
    static constexpr auto kTrungUserName = "Tài khoản \"{0}\" đã được đăng ký. Vui lòng đăng nhập với tài khoản này hoặc tạo tài khoản khác.";
    static constexpr auto kTrungSoDT = "Số điện thoại \"{0}\" đã được đăng ký. Vui lòng sử dụng số điện thoại khác";
    static constexpr auto kTKChuaKyTuDacBiet = "Tài khoản không được chứa ký tự đặc biệt. Vui lòng chọn tài khoản khác.";
    static constexpr auto kMaxDeviceDangKy = "Thiết bị của bạn đã vượt quá số tài khoản đăng ký cho phép.";
    // {0} takes the error code, at the very end of the text.
    static constexpr auto kDangKyThatBai = "Đăng ký tài khoản thất bại. Tài khoản không hợp lệ.\nVui lòng liên hệ với hỗ trợ để biết thêm thông tin.\nMÃ LỖI: {0}";
    // {0} is what was being topped up and {1} is whom to contact for support; swapping them still
    // gives a sentence, but a wrong one.
    static constexpr auto kLoiNapThe = "Có lỗi xảy ra trong quá trình nạp {0}, vui lòng liên hệ {1} để được hỗ trợ. Chân thành xin lỗi.";
    static constexpr auto kDangXuat = "Bạn có chắc chắn muốn đăng xuất khỏi tài khoản hiện tại hay không?";
    static constexpr auto kThoat = "Bạn có chắc chắn muốn thoát khỏi trò chơi hay không?";
    // Only the currency name in {0} varies; the reward of 5000 Xu is fixed in the text.
    static constexpr auto kNapThemTien = "Có vẻ như bạn cần thêm ít {0} để trải nghiệm tính năng này!\nNạp thêm để chơi nhé hoặc Xem Video để nhận 5000 Xu!";
    static constexpr auto kThieuNganHang = "Bạn đang bỏ qua thông tin ngân hàng!";
    static constexpr auto kChonDaiLy = "Lấy dử liệu đại lý thất bại.Vui lòng chọn lại đại lý!";
    static constexpr auto kGoiDuLieuBiLoi = "Data lỗi vui lòng tắt cửa sổ và thực hiện lại thao tác!";
    static constexpr auto kNhapSeri = "Vui lòng nhập số seri!";
    static constexpr auto kNhapSpin = "Vui lòng nhập mã spin!";
    static constexpr auto kLoiTienTheCao = "Số tiền thẻ cào không hợp lê!";
    static constexpr auto kKiemTraOTP = "Vui lòng Kiểm tra thông tin OTP!";
    static constexpr auto kTrongSeriMaThe = "Số Seri hoặc Mã Thẻ không được để trống";
    static constexpr auto kSaiTienSeriMaThe = "Nhập sai số Tiền hoặc số Seri hoặc Mã Thẻ có thể dẫn đến thẻ không nạp được nữa.";
    // Both markers surround a fixed minimum of 10.000, where the dot groups thousands: ten
    // thousand, not ten.
    static constexpr auto kNhapSo = "Số {0} phải từ 10.000 {1}!";
    static constexpr auto kKgDuTien = "Số {0} không đủ để thực hiện!";
    // The minimum of 5.000, five thousand, applies to what remains after the sale, not to the
    // amount sold.
    static constexpr auto kLoiBanXu = "Số {0} sau khi bán phải từ 5.000 {1}!";
    static constexpr auto kChuaNhapXuBan = "Hãy nhập số {0} cần bán!";
    static constexpr auto kChuaNhapXuMua = "Chưa nhập số tiền muốn mua!";
    static constexpr auto kHetLanQuay = "Số lần quay của bạn đã hết! \nTham gia sự kiện để nhận lần quay";
    static constexpr auto kChuaCoSuKien = "Hiện tại chưa có sự kiện nào. Vui lòng quay lại sau";
};

}  // namespace Popups::MainMenu::Model
