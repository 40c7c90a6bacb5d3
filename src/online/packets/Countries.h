/*
 * Holds the table of countries with the name that is stored and the flag code that picks the
 * sprite, and looks rows up by name. The badges are a view of the same table without its last row,
 * the second Thailand, so the highest badge index is 111, Slovenia. New rows have to go in without
 * shifting the old ones, and the array size and badge count must then be adjusted together.
 */
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace Backend {

// Both members are views that own nothing. The table points them at string literals, which live as
// long as the program; a row built from a temporary string would dangle.
struct Country {
    std::string_view name; ///< As it travels and is stored.
    std::string_view flagCode;

    // For England the code "gb-eng" gives "flags/gb-eng". The code is copied into a string first,
    // as a literal cannot be joined to a view with a plus.
    std::string FlagSprite() const { return "flags/" + std::string{flagCode}; }
};

// Has to match a table name letter for letter, or a lookup of the default would give null.
inline constexpr std::string_view DEFAULT_COUNTRY = "United States";

/// The rows of the country picker; the last repeats an earlier one. Teams store their badge as an index into this
/// table, so a row never moves.
inline constexpr std::array<Country, 113> AVAILABLE_COUNTRIES{{
    {"Algeria", "dz"},
    {"Argentina", "ar"},
    {"Australia", "au"},
    {"Austria", "at"},
    {"Bahamas", "bs"},
    {"Bahrain", "bh"},
    {"Bangladesh", "bd"},
    {"Belgium", "be"},
    {"Benin", "bj"},
    {"Botswana", "bw"},
    {"Bulgaria", "bg"},
    {"Burkina Faso", "bf"},
    {"Burundi", "bi"},
    {"Cameroon", "cm"},
    {"Canada", "ca"},
    {"Central African Republic", "cf"},
    {"Chile", "cl"},
    {"China", "cn"},
    {"Colombia", "co"},
    {"Congo", "cd"},
    {"Czech Republic", "cz"},
    {"Denmark", "dk"},
    {"Djibouti", "dj"},
    {"Egypt", "eg"},
    {"England", "gb-eng"},
    {"Estonia", "ee"},
    {"Ethiopia", "et"},
    {"Europe", "eu"},
    {"Faroe Islands", "fo"},
    {"Finland", "fi"},
    {"France", "fr"},
    {"French Guiana", "gf"},
    {"Gambia", "gm"},
    {"Georgia", "ge"},
    {"Germany", "de"},
    {"Ghana", "gh"},
    {"Greece", "gr"},
    {"Greenland", "gl"},
    {"Guinea Bissau", "gw"},
    {"Guinea", "gn"},
    {"Guyana", "gy"},
    {"Honduras", "hn"},
    {"Hungary", "hu"},
    {"Iceland", "is"},
    {"India", "in"},
    {"Indonesia", "id"},
    {"Ireland", "ie"},
    {"Italy", "it"},
    {"Israel", "il"},
    {"Ivory Coast", "ci"},
    {"Jamaica", "jm"},
    {"Japan", "jp"},
    {"Kuwait", "kw"},
    {"Laos", "la"},
    {"Liberia", "lr"},
    {"Libya", "ly"},
    {"Lithuania", "lt"},
    {"Luxembourg", "lu"},
    {"Macedonia", "mk"},
    {"Madagascar", "mg"},
    {"Malta", "mt"},
    {"Mauritania", "mr"},
    {"Mauritius", "mu"},
    {"Micronesia", "fm"},
    {"Mongolia", "mn"},
    {"Netherlands", "nl"},
    {"Niger", "ne"},
    {"Nigeria", "ng"},
    {"Norway", "no"},
    {"Pakistan", "pk"},
    {"Palau", "pw"},
    {"Palestine", "ps"},
    {"Peru", "pe"},
    {"Poland", "pl"},
    {"Puerto Rico", "pr"},
    {"Qatar", "qa"},
    {"Republic Of The Congo", "cg"},
    {"Romania", "ro"},
    {"Russia", "ru"},
    {"Saint Kitts And Nevis", "kn"},
    {"Saint Lucia", "lc"},
    {"Saint Vincent And The Grenadines", "vc"},
    {"Sao Tome And Principe", "st"},
    {"Senegal", "sn"},
    {"Sierra Leone", "sl"},
    {"Somalia", "so"},
    {"South Sudan", "ss"},
    {"Spain", "es"},
    {"Sudan", "sd"},
    {"Suriname", "sr"},
    {"Sweden", "se"},
    {"Switzerland", "ch"},
    {"Syria", "sy"},
    {"Tanzania", "tz"},
    {"Thailand", "th"},
    {"Togo", "tg"},
    {"Tonga", "to"},
    {"Trinidad And Tobago", "tt"},
    {"Tunisia", "tn"},
    {"Turkey", "tr"},
    {"Ukraine", "ua"},
    {"United Arab Emirates", "ae"},
    {"United Kingdom", "gb"},
    {"United States", "us"},
    {"Vietnam", "vn"},
    {"Yemen", "ye"},
    {"South Korea", "kr"},
    {"North Korea", "kp"},
    {"Portugal", "pt"},
    {"Croatia", "hr"},
    {"Slovakia", "sk"},
    {"Slovenia", "si"},
    {"Thailand", "th"},
}};

/// Every flag once, indexed by a team's `iconID`.
inline constexpr std::span<const Country> TEAM_BADGES = std::span{AVAILABLE_COUNTRIES}.first(112);

/// Null for a name that is not in the table, case included.
constexpr const Country* FindCountry(std::string_view name)
{
    // The first match wins, so Thailand gives the row at index 94, which is a valid badge index
    // too, and not the repeat at 112. The loop variable must stay a reference: the address of a
    // copy would be dead on return.
    for (const Country& country : AVAILABLE_COUNTRIES) {
        if (country.name == name) {
            // Points into the static table, so it stays valid and is not to be freed.
            return &country;
        }
    }
    return nullptr;
}

} // namespace Backend
