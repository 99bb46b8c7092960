#pragma once
// The facts of one slip drawn from the fuzzer's bytes, and their description.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>

#include "datosdocente.h"

// Every field of a datosdocente, in a fixed order. Numeric entries are either
// arbitrary bytes or numbers written with `separador`, so that both unreadable
// entries and whole calculations are reached.
haberes::datosdocente hechosdesde(FuzzedDataProvider& proveedor, char separador);

// Every field as C-escaped text, for the failure message.
std::string describir(const haberes::datosdocente& d, char separador);
