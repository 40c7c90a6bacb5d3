/*
 * Gives each object a numbered slot with a generation, which `Life` compares to tell whether the
 * object still exists. The constructor prefers a freed slot, and `Expire` raises the generation
 * before freeing it, so old handles read as dead even when the slot is taken again.
 */
#include "engine/base/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Slots {
    /// Slot 0 stands for no object.
    std::vector<std::uint32_t> generations{0};
    std::vector<std::uint32_t> free;
};

Slots& TheSlots()
{
    // Never destroyed, because objects with static storage may outlive any other static.
    static Slots& slots = *std::make_unique<Slots>().release();
    return slots;
}

} // namespace

Object::Object()
{
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        life.slot = static_cast<std::uint32_t>(slots.generations.size());
        slots.generations.push_back(0);
        // Growing may move the array, and `Life::IsAlive` reads it through this pointer.
        generations = slots.generations.data();
    } else {
        life.slot = slots.free.back();
        slots.free.pop_back();
    }
    life.generation = generations[life.slot];
}

Object::~Object()
{
    Expire();
}

void Object::Expire()
{
    // `Expire` may run early and again from the destructor; the check keeps the slot from being
    // freed twice.
    if (life.IsAlive()) {
        ++generations[life.slot];
        TheSlots().free.push_back(life.slot);
    }
}

void ThrowEmptyRef(const std::type_info& pointerType)
{
    // The demangled name is allocated with malloc, hence `std::free`; it is null on failure.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), std::free);
    throw std::logic_error(std::string("Used an empty handle of type ") + (name ? name.get() : pointerType.name()));
}
