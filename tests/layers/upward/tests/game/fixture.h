#pragma once

// A helper of the tests, included by its own folder's name.
