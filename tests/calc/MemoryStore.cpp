#include "MemoryStore.h"
