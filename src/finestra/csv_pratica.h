// finestra: the window's controller, toolkit-free; its handlers apply the engine's answers.
//
// The pratica as a CSV file, in the form of the list of estimates' (a
// byte-order mark, ";" between fields, CRLF, decimal comma): one row per
// quote typed, each with its machine's columns repeated; a machine without
// quotes has one row with its own columns only.
#pragma once

#include <string>
#include <vector>

#include "finestra/pratica.h"

namespace sp {

std::string praticaCsv(const pratica::Pratica& p, const std::vector<MacchinaPratica>& macchine);

}  // namespace sp
