#pragma once
// The register's and the balance's options as the settings window holds them.
#include "core/app/locale.h"
#include "core/register/current_balance.h"
#include "core/register/register_list.h"
#include "core/settings/account_settings.h"

namespace qm::reg {

// Currency mark, Option2 (sorting method) and Check10 (colour bars).
RegisterOptions registerOptionsFrom(const settings::AccountSettings &values,
                                    const app::Locale &locale);

// Currency mark, document word, account name, Check3 and, while the ID key is known, the
// cipher with the key of txtIDKey.
BalanceOptions balanceOptionsFrom(const settings::AccountSettings &values,
                                  const app::Locale &locale);

} // namespace qm::reg
