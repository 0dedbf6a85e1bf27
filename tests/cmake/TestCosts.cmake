# What the slow tests take, in seconds, from a whole run of the suite. ctest starts the
# costliest first when it has no times of an earlier run to go by (a fresh clone, as CI
# has), so a long road started last leaves no tail; once it has run, its own times count.
# A suite not named here costs nothing, a road 10 (see halvex_road).
#   halvex_test_cost(NAME OUT)  sets OUT to NAME's cost, or to nothing
set(HALVEX_TEST_COSTS ${CMAKE_CURRENT_LIST_FILE})

set(halvex_test_costs
  play_trenduoi_road 11
  play_social_road 16
  play_tienlen_road 14
  play_maubinh-six_road 8
  play_poker_road 9
  play_phom_road 11
  play_maubinh_road 9
  play_lieng_road 9
  play_table_road 11
  play_sam_road 11
  play_dealer-settlement_road 12
  play_phom-solo_road 11
  play_topup_road 11
  play_seats_road 9
  play_rewards_road 11
  play_account-more_road 11
  play_match_road 8
  play_dealer-settlement-more_road 10
  play_fast-login_road 10
  play_banners_road 10
  play_bacay_road 7
  play_giftcode_road 10
  play_second-login_road 9
  play_cashout_road 9
  play_account_road 9
  play_xidach-banker_road 8
  play_devtools_road 9
  play_chat_road 9
  play_roulette-late_road 9
  play_wheel_road 9
  play_leave-then-tile_road 6
  play_mini-taixiu-reopened_road 9
  play_mini-host_road 9
  play_lobby_road 9
  play_slot_road 8
  play_solo-bot_road 7
  play_cards_road 6
  play_timers_road 6
  play_rankings_road 8
  play_between-matches_road 8
  play_hostile-deal_road 8
  play_agency-trade_road 8
  play_mini-taixiu_road 7
  play_topup-link_road 7
  play_timers-two_road 6
  play_xidach_road 6
  play_social-lan_road 7
  play_lottery_road 6
  play_taixiu-boards_road 6
  play_history-voucher_road 6
  play_bacay-ga_road 5
  play_ga-restart_road 6
  play_minipoker_road 6
  play_superjackpot_road 6
  play_roulette_road 6
  TableTextSizes 5
  TopUp 5
  play_transfer_road 5
  play_store_road 5
  play_agencies_road 5
  play_dealer-rooms_road 5
  play_dealer-rooms-new_road 5
  ChannelTest 4
  StoreTopUp 4
  play_safe_road 4
  play_agency-country_road 4
  play_dealer-rooms-full-xocdia_road 4
  play_dealer-rooms-full_road 4
  play_dealer_road 4
  play_portal-restart_road 4
  play_headline-win_road 4
  PracticePokerTest 4
  EveryCardTable/EndOfMatchCountdown 3
  Stored/AutomaticLogin 3
  HostileConnectionsTest 3
  PortalLeaveTest 3
  TableArt 3
  TableCards 3
  TableClocks 3
  play_money_road 3
  TablePanels 3
  StartupChain 3
  play_leave-countdown_road 3
  TableRoad 2
  play_lost-connection_road 2
  PracticeSeatsTest 2
  PhomMatchesTest 2
  SheddingMatches 2
  SocialLoginRoad 2
  AccountRoad 2
  DevScreenTest 2
  PracticeMauBinhTest 2
  NetworkFixture 2
  play_tester_road 2
  play_gallery 2
  play_content_road 1
)

function(halvex_test_cost name out)
  list(FIND halvex_test_costs "${name}" at)
  set(cost "")
  if(at GREATER -1)
    math(EXPR at "${at} + 1")
    list(GET halvex_test_costs ${at} cost)
  endif()
  set(${out} "${cost}" PARENT_SCOPE)
endfunction()
