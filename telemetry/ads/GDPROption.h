/*
 * Defines the network bits and their names, which drive both the stored consent number and the
 * rows of the consent screen. A network needs a flag in the enum and an entry in the table; with
 * no entry it gets no row.
 */
#pragma once
// One flag per mediated advert network, for the per-network consent screen. Bit 0 is not used.

#include "models/EnumNames.h"

#include <cstdint>
#include <span>

namespace Vorn::SDK {

// The bits are saved on the player's device, so a flag must keep its value: moving or reusing one
// would apply an old answer to a different network.
enum class GDPROption : std::uint64_t {
    None = 0,
    AdColony = 1ull << 1,
    AppLovin = 1ull << 2,
    Chartboost = 1ull << 3,
    DT_Exchange = 1ull << 4,
    Google_Ad_Manager = 1ull << 5,
    i_mobile = 1ull << 6,
    InMobi = 1ull << 7,
    ironSource = 1ull << 8,
    Liftoff_Monetize = 1ull << 9,
    LINE_Ads_Network = 1ull << 10,
    maio = 1ull << 11,
    Meta_Audience_Network = 1ull << 12,
    Mintegral = 1ull << 13,
    myTarget = 1ull << 14,
    Pangle = 1ull << 15,
    Unity_Ads = 1ull << 16,
    Tapjoy = 1ull << 17,
    Zucks = 1ull << 18,
    Verve = 1ull << 19,
    Moloco = 1ull << 20,
    Smaato = 1ull << 21,
    Ogury = 1ull << 22,
    BidMachine = 1ull << 23,
    Yandex_Ads = 1ull << 24,
    Amazon_Publisher_Services = 1ull << 25,
    Digital_Turbine = 1ull << 26,
    Criteo = 1ull << 27,
    HyprMX = 1ull << 28,
    // Covers bits 0 to 31, more than the named networks use. Withdrawing all 28 leaves 0xE0000001,
    // and ticking them all again returns to exactly this value. A network given bit 29, 30 or 31
    // would start out allowed, while one above bit 31 would not.
    All = 0xFFFFFFFFull,
};

} // namespace Vorn::SDK

template <>
struct Lumio::Utility::EnumNames<Vorn::SDK::GDPROption> {
    using E = Vorn::SDK::GDPROption;
    // The order here is the order of the rows, and the names are also the source of their labels.
    static std::span<const EnumName<E>> Entries() {
        static constexpr EnumName<E> entries[] = {
            {E::None, "None"},
            {E::AdColony, "AdColony"},
            {E::AppLovin, "AppLovin"},
            {E::Chartboost, "Chartboost"},
            {E::DT_Exchange, "DT_Exchange"},
            {E::Google_Ad_Manager, "Google_Ad_Manager"},
            {E::i_mobile, "i_mobile"},
            {E::InMobi, "InMobi"},
            {E::ironSource, "ironSource"},
            {E::Liftoff_Monetize, "Liftoff_Monetize"},
            {E::LINE_Ads_Network, "LINE_Ads_Network"},
            {E::maio, "maio"},
            {E::Meta_Audience_Network, "Meta_Audience_Network"},
            {E::Mintegral, "Mintegral"},
            {E::myTarget, "myTarget"},
            {E::Pangle, "Pangle"},
            {E::Unity_Ads, "Unity_Ads"},
            {E::Tapjoy, "Tapjoy"},
            {E::Zucks, "Zucks"},
            {E::Verve, "Verve"},
            {E::Moloco, "Moloco"},
            {E::Smaato, "Smaato"},
            {E::Ogury, "Ogury"},
            {E::BidMachine, "BidMachine"},
            {E::Yandex_Ads, "Yandex_Ads"},
            {E::Amazon_Publisher_Services, "Amazon_Publisher_Services"},
            {E::Digital_Turbine, "Digital_Turbine"},
            {E::Criteo, "Criteo"},
            {E::HyprMX, "HyprMX"},
            {E::All, "All"},
        };
        return entries;
    }
};
