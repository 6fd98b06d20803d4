#include "vcs/clients.h"

#include "vcs/bzr/client.h"
#include "vcs/cvs/client.h"
#include "vcs/fossil/client.h"
#include "vcs/git/client.h"
#include "vcs/hg/client.h"
#include "vcs/svn/client.h"

namespace pelko {

std::unique_ptr<Client> client_for(const WorkingCopy& copy) {
  switch (copy.kind) {
    case VcsKind::Git:
      return std::make_unique<git::GitClient>(copy.root);
    case VcsKind::Svn:
      return std::make_unique<svn::SvnClient>(copy.root);
    case VcsKind::Mercurial:
      return std::make_unique<hg::MercurialClient>(copy.root);
    case VcsKind::Cvs:
      return std::make_unique<cvs::CvsClient>(copy.root);
    case VcsKind::Bazaar:
      return std::make_unique<bzr::BazaarClient>(copy.root);
    case VcsKind::Fossil:
      return std::make_unique<fossil::FossilClient>(copy.root);
  }
  throw std::logic_error("A kind without a client.");
}

}  // namespace pelko
