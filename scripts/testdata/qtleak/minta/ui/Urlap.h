// A form header: Qt is allowed here.
#pragma once
#include <QDialog>
