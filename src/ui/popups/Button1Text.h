/*
 * Keeps button labels as compile-time C strings, which become QString when put in a view model.
 */
#pragma once

namespace Popups::MainMenu::Model {

/// The standard labels of a message's first button.
struct Button1Text {
    // PopupViewModel documents this same wording for an empty Button1Text.
    static constexpr auto kDongY = "Đồng ý";
    static constexpr auto kHuy = "Huỷ";
    static constexpr auto kDong = "Đóng";
    static constexpr auto kTaoTaiKhoan = "Tạo tài khoản";
    static constexpr auto kTraLoi = "Trả lời";
    static constexpr auto kNhanThuong = "Nhận thưởng";
    static constexpr auto kDeSau = "Để sau";
    static constexpr auto kKhong = "Không";
    static constexpr auto kNapThem = "Nạp thêm";
    static constexpr auto kOK = "OK";
};

}  // namespace Popups::MainMenu::Model
