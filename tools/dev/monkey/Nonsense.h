#pragma once

#include "monkey/Dice.h"

#include <string>

/// Something to type or to send: now a plain name, now a text that is meant to hurt. It is always valid UTF-8.
std::string AnyText(Dice& dice);
/// A request or a reply, damaged: cut short, with a wrong byte, or as sound JSON with one wrong value.
std::string Garble(std::string body, Dice& dice);
