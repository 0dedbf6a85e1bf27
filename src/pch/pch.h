#pragma once
#include <QtCore>
#include <QtGui>
#include <QtQml>
#include <QtQuick>

#include <chrono>
#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
