#pragma once

namespace Popups::MainMenu::Model {

/// The standard labels of a message's second button ("Hủy" here, "Huỷ" on the first).
struct Button2Text {
    static constexpr auto kLanSau = "Lần sau";
    static constexpr auto kXacNhan = "Xác nhận";
    static constexpr auto kThoat = "Thoát";
    static constexpr auto kXemVideo = "Xem Video";
    static constexpr auto kHuy = "Hủy";
    static constexpr auto kXemLai = "Xem Lại";
};

}  // namespace Popups::MainMenu::Model
