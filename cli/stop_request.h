// Ctrl+C asks `analyse` to stop its count and report what it found; for every other verb it ends
// the tool as the signal would. The request is taken from the process's first moment, so a Ctrl+C
// that comes while the tool starts or reads its files is a stop like any other.
#pragma once

#include <csignal>

namespace vanoria::cli {

// Set by the first Ctrl+C; a second one ends the tool at once.
volatile std::sig_atomic_t* StopRequest();

// Takes Ctrl+C as a stop request; done when the program is loaded.
void ListenForStops();

// A save cut short by SIGTERM or SIGHUP leaves no temporary file behind, while Ctrl+C stays a stop
// request until the verb is known (EndOnInterrupt).
void CatchSignals();

// A parent that started the tool with SIGINT blocked would keep a stop from ever arriving.
void UnblockStops();

// For a verb that does not stop: Ctrl+C from now on ends the tool (a save's temporary file
// removed), and one that already came ends it now.
void EndOnInterrupt();

}  // namespace vanoria::cli
