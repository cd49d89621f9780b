#pragma once
#include <span>

// The 66 menu commands, one per item name, and the step that binds them to the application.
namespace MenuCommands {

struct Command
{
    const char *itemName;   // the name it is registered under (matched without regard to case)
    bool (*action)();       // true once the action has run to its end
};

// In registration order.
std::span<const Command> Table();

// The web pages of the two help commands.
inline constexpr const char *kHelpOnLineUrl = "https://vyx-editor.example/help";
inline constexpr const char *kUsersGuideUrl = "https://vyx-editor.example/VyxK_Users_Guide.pdf";

}  // namespace MenuCommands

// Registers every command of the table with the application under its item name.
void _ApplicationAddMenuHandlers();
