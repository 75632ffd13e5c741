#pragma once

class QThreadPool;

namespace tarnvale {

// The router's calls block for seconds at worst; one thread keeps them in
// order, so that a removal never overtakes what it removes, and a pinhole
// is asked for after the port's mapping.
QThreadPool& RouterThread();

}  // namespace tarnvale
