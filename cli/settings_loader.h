#pragma once
// Every command that needs the settings reads them through here: the open account's
// settings file (the bare Default.dat when no account exists), the --set overrides, the
// user's ID key and printer.set.
#include "cli/cli_context.h"
#include "core/settings/settings_store.h"

#include <filesystem>

namespace qm::cli {

// The user's registry file: $XDG_CONFIG_HOME/Quillmark/registry.ini (~/.config when unset).
std::filesystem::path registryFileForUser();

// A store for a command's settings: its questions go to the command's prompter.
settings::SettingsStore commandStore(const CliContext &context);

// Loads into `store` (built on *context.prompter); a password-locked account is opened only
// with its password (asked on the terminal, or read with --password-stdin). On false the
// command must stop with `exitStatus`: 2 for an unknown --set key, 1 when the file cannot
// be read or decoded or the account stays locked (the program's own message is on stderr).
//
// A command that writes to the account holds its lock (account_lock.h) to its end, waiting a
// while for another program that has it; one that only reads goes on without it when another
// has it, and leaves a cut-off booking to that program.
enum class AccountUse { Reads, Writes };
bool loadSettingsForCommand(CliContext &context, settings::SettingsStore &store, int &exitStatus,
                            AccountUse use = AccountUse::Writes);

} // namespace qm::cli
