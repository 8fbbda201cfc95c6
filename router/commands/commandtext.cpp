#include "router/commands/commandtext.h"

#include "router/plainroutertext.h"

#include <algorithm>

bool valuesArePlain(std::initializer_list<QString> values) {
    return std::all_of(values.begin(), values.end(), isPlainRouterText);
}
