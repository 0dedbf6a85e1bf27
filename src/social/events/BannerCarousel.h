#pragma once

/// The banners' movement, apart from any scene: a step every `timeNextBanner`
/// seconds, back and forth between the first banner and the last (0, 1, …,
/// last, last − 1, …, 0, 1, …), a touch restarting the wait, and a swipe of
/// `swipeDistance` pixels or more moving one banner, never past either end.
class BannerCarousel {
public:
    static constexpr double timeNextBanner = 3.0;
    static constexpr double swipeDistance = 50.0;

    /// Makes a carousel of `count` banners, on the first.
    void reset(int count);
    /// Lets `seconds` pass; true when the carousel stepped.
    bool advance(double seconds);
    /// A touch went down: the next automatic step waits a whole `timeNextBanner`.
    void touchDown() { m_sinceStep = 0; }
    /// A touch went up `dx` pixels right of where it went down; true when it moved a banner.
    bool swipe(double dx);
    /// Moves by `number` banners, held to the first and the last.
    void MoveBanner(int number);

    int target() const { return m_numberIndexMove; }
    int last() const { return m_nCountList; }

private:
    int m_numberIndexMove = 0;
    int m_nCountList = 0;
    int m_direction = -1;
    double m_sinceStep = 0;
};
