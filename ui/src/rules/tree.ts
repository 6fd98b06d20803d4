export interface TreeRow<Node> {
  node: Node;
  depth: number;
}

/** A tree as the rows that show it: each node, followed by its shown children one level deeper. */
export function treeRows<Node>(
  roots: readonly Node[],
  shownChildren: (node: Node) => readonly Node[] | undefined,
): TreeRow<Node>[] {
  const rows: TreeRow<Node>[] = [];
  const visit = (nodes: readonly Node[], depth: number) => {
    for (const node of nodes) {
      rows.push({ node, depth });
      const children = shownChildren(node);
      if (children) visit(children, depth + 1);
    }
  };
  visit(roots, 0);
  return rows;
}
