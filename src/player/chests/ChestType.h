#pragma once

// TODO: a stand-in until this is built.
enum class ChestType { LEVEL_CHEST, STAR_CHEST };
