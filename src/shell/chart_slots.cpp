/*
 * Fills a content slot's parameters from a language's row and registers one class per row, so a
 * language added to the table gets its slot from the same loop.
 */
#include "shell/chart_slots.hpp"

#include <string>

#include "platform/class_registry.hpp"

namespace shell {

namespace {

constexpr platform::Box on_notes_page{20, 200, 300, 40};
constexpr platform::Box alone_on_its_page{20, 80, 250, 40};

}  // namespace

SlotParameters chart_slot(course::Language language) {
    const course::LanguageRow& row = course::language_row(language);
    SlotParameters slot;
    slot.class_name = std::string(row.screen.chart_slot_class);
    slot.package_path = "notas/notas_" + std::string(row.code);
    slot.first_close_frame = chart_slot_close_frame;
    slot.second_close_frame = chart_slot_close_frame;
    slot.open_button = "btn_notas_jalar";
    slot.open_box = language == course::Language::spanish ? on_notes_page : alone_on_its_page;
    // The text size stays at its default 0, so the label is fitted.
    slot.open_label = std::string(row.chart_label);
    // Replaces the Spanish default, which the other languages' slots would otherwise show.
    slot.close_label = std::string(row.words.close);
    return slot;
}

void register_chart_slots(platform::ClassRegistry& registry) {
    for (const course::LanguageRow& row : course::languages) register_content_slot(registry, chart_slot(row.language));
}

}  // namespace shell
