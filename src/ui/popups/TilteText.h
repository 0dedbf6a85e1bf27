#pragma once

namespace Popups::MainMenu::Model {

/// The standard titles of messages.
struct TilteText {
    static constexpr auto kThongBao = "Thông Báo";
    static constexpr auto kCanhBao = "Cảnh Báo";
    static constexpr auto kKetNoiMayChuThatBai = "Kết nối máy chủ thất bại!";
    static constexpr auto kOops = "Oops...!";
    static constexpr auto kPhanThuong = "Phần thưởng";
    static constexpr auto kConfig = "CONFIG";
    static constexpr auto kXacNhanSoDienThoaiThanhCong = "Xác thực số điện thoại thành công";
    static constexpr auto kLoiMoi = "Lời mời";
    static constexpr auto kChuyenKhoanThanhCong = "Chuyển khoản thành công";
    static constexpr auto kXacNhan = "Xác nhận";
    static constexpr auto kWarning = "Warning";
    static constexpr auto kNotification = "Notification";
    static constexpr auto kQuenMatKhau = "Quên mật khẩu";
    static constexpr auto kDangNhapThatBai = "Đăng nhập thất bại";
    static constexpr auto kHmmm = "Hmm...!";
    static constexpr auto kDangXuat = "Đăng xuất!?";
    static constexpr auto kThoatKhoiTroChoi = "Thoát khỏi trò chơi!?";
    static constexpr auto kVQMM = "VQMM";
};

}  // namespace Popups::MainMenu::Model
