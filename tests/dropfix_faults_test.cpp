#include <gtest/gtest.h>
#include "dropfix_fixture.h"
