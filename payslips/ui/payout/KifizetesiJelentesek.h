// Registers the signature sheets and denomination lists under the report
// host's names the menu calls ("TNyomtatasok.AlairoIv", ...).
#pragma once

namespace lbx {

void kifizetesiJelentesekRegisztralasa();

}  // namespace lbx
